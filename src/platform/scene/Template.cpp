#include "platform/scene/Template.h"
#include "platform/base/JsonAssetReader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneLoader.h"
#include <nlohmann/json.hpp>

namespace engine {

// Defined here because the header only forward-declares the JSON type, which unique_ptr must see
// whole to delete.
Template::~Template() = default;

const std::string& Template::name() const { return name_; }

std::string Template::NormalizePath(const std::string& given) {
    // A name with a slash or ".json" passes unchanged: "ui/Panel" gets neither folder nor
    // extension.
    if (given.find('/') != std::string::npos || given.find(".json") != std::string::npos) return given;
    return "templates/" + given + ".json";
}

std::unique_ptr<Template> Template::LoadAsset(const std::string& file, const std::string& path) {
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("cannot read template \"" + path + "\"");
        return nullptr;
    }
    nlohmann::json j;
    std::string fault;
    if (!ParseJson(*text, j, fault) || !j.is_object()) {
        Log::Error(path + ": " + (fault.empty() ? "expected an object, got " + JsonKind(j) : fault));
        return nullptr;
    }
    return FromJson(std::move(j), path);
}

std::unique_ptr<Template> Template::FromJson(nlohmann::json data, std::string file) {
    auto t = std::make_unique<Template>();
    t->file_ = std::move(file);
    // Must be read before data is moved from; value() also needs a JSON object.
    t->name_ = data.value("name", std::string("Object"));
    t->data_ = std::make_unique<nlohmann::json>(std::move(data));
    return t;
}

Object& Template::prototype() {
    if (protoObjects_.empty()) {
        LoadContext ctx(file_);
        ctx.setLive(false);
        BuildResult r = SceneLoader::Build(*data_, ctx);
        // Without a root, an empty object with the template's name stands in, so front() below has
        // something to return.
        if (!r.root) r.root = std::make_shared<Object>(name_), r.objects.push_back(r.root);
        ctx.setTemplateRoot(r.root.get());
        // References are resolved only now, when the objects exist and the root is set.
        ctx.resolveDeferred();
        for (auto& n : r.nested) { n->setLive(false); n->resolveDeferred(); }
        for (auto& o : r.objects) o->prototype_ = true;
        protoObjects_ = std::move(r.objects);
    }
    return *protoObjects_.front();
}

}  // namespace engine
