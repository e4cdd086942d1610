#pragma once
// A small reader of Wavefront OBJ meshes: v (with optional r g b after x y z), vt, vn and
// f with any of i, i/t, i//n, i/t/n (negative indices count back); polygons are split into
// triangle fans, so they should be convex. Other statements (o, g, s, usemtl, ...) are
// skipped. Corners without a normal get their face's normal.
#include "platform/render/Mesh.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ObjLoader {
public:
    // One error line naming the file (and the line, for broken content) on failure.
    static std::unique_ptr<Mesh> loadFile(const std::string& path, bool flatNormals = false);
    // `name` stands for the text in error lines.
    static std::optional<Mesh> parse(std::string_view text, const std::string& name, bool flatNormals = false);
};

}  // namespace engine
