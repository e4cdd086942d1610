#include "platform/scene/SceneLoader.h"
#include "platform/base/Context.h"
#include "platform/scene/Assets.h"
#include "platform/scene/FieldReaders.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// How deep the bound context's loads of templates nest.
struct LoadDepth {
    int depth = 0;
};
LoadDepth& loading() { return Context::current().slot<LoadDepth>(); }
const char* kObjectKeys[] = {"name", "tag", "layer", "active", "id", "position", "rotation", "scale",
                             "template", "components", "children", "comment"};
bool isObjectKey(const std::string& k) {
    for (auto* o : kObjectKeys) if (k == o) return true;
    return false;
}

// Children and template copies inside one another, counted together: far deeper than any
// scene needs, and far from the end of the stack.
constexpr int kMaxDepth = 64;
struct DepthGuard {
    DepthGuard() { ++loading().depth; }
    ~DepthGuard() { --loading().depth; }
};
}  // namespace

// The root is null when the description is not an object or lies too deep, so callers test it
// before use.
BuildResult SceneLoader::Build(const nlohmann::json& desc, LoadContext& ctx) {
    BuildResult out;
    out.root = buildObject(desc, nullptr, ctx, out);
    return out;
}

void SceneLoader::FinishFields(const std::vector<std::shared_ptr<Object>>& objects) {
    for (auto& o : objects)
        for (auto& c : o->components()) c->OnFieldsLoaded();
}

std::shared_ptr<Object> SceneLoader::buildObject(const nlohmann::json& desc, Object* parent, LoadContext& ctx, BuildResult& out) {
    if (!desc.is_object()) {
        ctx.error("an object must be written as { ... }");
        return nullptr;
    }
    DepthGuard depth;
    std::string name = desc.contains("name") && desc["name"].is_string() ? desc["name"].get<std::string>() : std::string("Object");
    std::string path = parent ? parent->path() + "/" + name : name;
    if (loading().depth > kMaxDepth) {
        ctx.setObject(parent ? parent->path() : name);
        ctx.error("objects are nested more than " + std::to_string(kMaxDepth) + " deep (children and templates); the deeper ones are left out");
        return nullptr;
    }
    ctx.setObject(path);
    ctx.setField("", "");

    std::shared_ptr<Object> obj;
    if (desc.contains("template")) {
        // A copy of a template placed in this file; the scene's own keys override its root.
        const auto& t = desc["template"];
        Template* tpl = t.is_string() ? Assets::Get<Template>(t.get<std::string>(), &ctx) : nullptr;
        if (!t.is_string()) ctx.error("\"template\" must name a template");
        if (tpl) {
            auto nestedCtx = std::make_unique<LoadContext>(tpl->file());
            BuildResult inner = Build(tpl->data(), *nestedCtx);
            if (inner.root) {
                nestedCtx->setTemplateRoot(inner.root.get());
                obj = inner.root;
                if (parent) obj->transform().setParent(&parent->transform(), false);
                for (auto& o : inner.objects) out.objects.push_back(o);
                for (auto& n : inner.nested) out.nested.push_back(std::move(n));
                out.nested.push_back(std::move(nestedCtx));
            }
        }
        ctx.setObject(path);
    }
    if (!obj) {
        obj = std::make_shared<Object>(name);
        if (parent) obj->transform().setParent(&parent->transform(), false);
        out.objects.push_back(obj);
    }
    Object& o = *obj;
    if (desc.contains("name")) o.setName(name);

    for (auto it = desc.begin(); it != desc.end(); ++it)
        if (!isObjectKey(it.key())) ctx.error("unknown key \"" + it.key() + "\"");

    auto readKey = [&](const char* key, auto& value) {
        if (!desc.contains(key)) return false;
        ctx.setField("", key);
        ReadField(desc[key], value, ctx);
        ctx.setField("", "");
        return true;
    };
    std::string tag;
    if (readKey("tag", tag)) o.setTag(tag);
    int layer = o.layer();
    if (readKey("layer", layer)) {
        if (layer < 0 || layer > 31) ctx.error("layer must be 0 to 31");
        o.setLayer(layer);
    }
    bool active = o.activeSelf();
    if (readKey("active", active)) o.activeSelf_ = active;  // no callbacks before the object is in a scene
    Vec3 v;
    if (readKey("position", v)) o.transform().setLocalPosition(v);
    Quat q;
    if (readKey("rotation", q)) o.transform().setLocalRotation(q);
    if (readKey("scale", v)) o.transform().setLocalScale(v);
    std::string id;
    if (readKey("id", id)) ctx.addId(id, &o);

    if (desc.contains("components")) {
        const auto& comps = desc["components"];
        if (!comps.is_array()) ctx.error("\"components\" must be a list");
        else for (const auto& c : comps) readComponent(o, c, ctx);
    }
    if (desc.contains("children")) {
        const auto& ch = desc["children"];
        if (!ch.is_array()) ctx.error("\"children\" must be a list");
        else for (const auto& c : ch) buildObject(c, &o, ctx, out);
    }
    ctx.setObject(path);
    return obj;
}

void SceneLoader::readComponent(Object& o, const nlohmann::json& desc, LoadContext& ctx) {
    // The context already names this object (buildObject reads components before children).
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
        ctx.error("a component must be written as { \"type\": \"Name\", ... }");
        return;
    }
    std::string type = desc["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
        ctx.setField(type, "");
        ctx.error("unknown component type \"" + type + "\"");
        ctx.setField("", "");
        return;
    }
    // A template copy may already carry this component: the file then overrides its fields.
    Component* c = nullptr;
    // Matching goes by type name, also within one list: a second entry of the same type changes
    // the component the first one made. With several matches the last is taken.
    for (auto& existing : o.components())
        if (existing->typeName() == type) c = existing.get();
    if (!c) c = o.AddComponentOfType(type);
    for (auto it = desc.begin(); it != desc.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        ctx.setField(type, key);
        if (key == "enabled") {
            bool e = true;
            ReadField(it.value(), e, ctx);
            // Set directly, as with the active flag: activation reads it later and decides whether
            // OnEnable runs.
            c->enabled_ = e;
            continue;
        }
        const FieldInfo* f = info->findField(key);
        if (!f) ctx.error("unknown field");
        else f->read(c, it.value(), ctx);
    }
    ctx.setField("", "");
}

}  // namespace engine
