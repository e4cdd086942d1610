#pragma once
// Builds scene objects from their description in a scene or template file:
//   { "name": "Grid", "tag": "", "layer": 0, "active": true, "id": "grid",
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "template": "Hero",               (optional: start from a copy of a template)
//     "components": [ { "type": "GridBuilder", "rows": 6, ... } ],
//     "children": [ ... ] }
// The objects are not yet in a scene and no callback has run.
#include "platform/scene/LoadContext.h"
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

class Object;

struct BuildResult {
    std::shared_ptr<Object> root;
    std::vector<std::shared_ptr<Object>> objects;        // depth-first, root first
    std::vector<std::unique_ptr<LoadContext>> nested;    // templates used inside, resolved with the file
};

class SceneLoader {
public:
    static BuildResult Build(const nlohmann::json& desc, LoadContext& ctx);
    // Runs OnFieldsLoaded on every component, after references are resolved.
    static void FinishFields(const std::vector<std::shared_ptr<Object>>& objects);
private:
    static std::shared_ptr<Object> buildObject(const nlohmann::json& desc, Object* parent, LoadContext& ctx, BuildResult& out);
    static void readComponent(Object& o, const nlohmann::json& desc, LoadContext& ctx);
};

}  // namespace engine
