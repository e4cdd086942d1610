#pragma once
// How a mesh is drawn: a colour (straight alpha, multiplied with the mesh's vertex colours
// and the texture), an optional texture and whether the light shades it. A plain value:
// a renderer that needs its own look takes a copy, and changing the copy changes only it.
// The texture is not owned; whoever loaded it (the asset cache) keeps it alive.
#include "platform/base/Math.h"
#include <memory>
#include <string>

namespace engine {

class Texture;

struct Material {
    Color color{1, 1, 1, 1};
    const Texture* texture = nullptr;
    bool lit = true;

    bool operator==(const Material&) const = default;

    // A material file: {"color": [r, g, b, a] or "#rrggbb", "texture": "sprites/x.png",
    // "lit": true, "repeat": false}, every key optional; "repeat" lays the texture once over
    // each unit of texture coordinates instead of stretching its edge. A fault in it is one
    // error line naming the file and the key, and the rest of the file still counts; a
    // missing texture file is one error line and the material draws untextured.
    static std::unique_ptr<Material> LoadAsset(const std::string& file, const std::string& path);
};

}  // namespace engine
