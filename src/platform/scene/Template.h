#pragma once
// A template: a described object tree in assets/templates/<Name>.json, copied into the
// scene by Instantiate. Its prototype is a built copy that is never in a scene and never
// called back, so that code can read a template's name, tag and components.
#include "platform/scene/Object.h"
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Template {
public:
    const std::string& name() const;
    const std::string& file() const { return file_; }
    ~Template();
    const nlohmann::json& data() const { return *data_; }
    Object& prototype();
    template <class T> T* GetComponent() { return prototype().GetComponent<T>(); }

    static std::unique_ptr<Template> LoadAsset(const std::string& file, const std::string& path);
    // "Crate" -> "templates/Crate.json"
    static std::string NormalizePath(const std::string& given);
    static std::unique_ptr<Template> FromJson(nlohmann::json data, std::string file);

private:
    std::string file_;
    std::string name_;
    std::unique_ptr<nlohmann::json> data_;
    std::vector<std::shared_ptr<Object>> protoObjects_;
};

}  // namespace engine
