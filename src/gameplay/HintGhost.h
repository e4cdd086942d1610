#pragma once
// What a hint shows of a block: not a copy of it (that is the drop preview's ghost) but its
// outline in the hint's colour with the hint's bulb in the middle, standing where the
// block comes to rest. A picture only: no collider, no block behaviour.
#include "platform/base/Math.h"
#include "platform/render/Mesh.h"
#include <memory>

namespace engine {
class Object;
class Texture;
}  // namespace engine

class HintGhost {
public:
    // The outline of `block`'s front face (its mesh, turned and scaled like it), `width`
    // units wide inside the face's edge.
    static engine::Mesh Outline(engine::Object& block, float width);
    // A ghost at `rest` drawing `outline` in `colour`, with `bulb` (may be null) at its middle.
    static engine::Object* Make(const engine::Mesh& outline, engine::Vec3 rest, engine::Color colour, const engine::Texture* bulb);

    // Just in front of a block's front face (blocks reach from z -0.5 to 0.5; the camera
    // looks along +z), so the outline is never hidden by the block it marks.
    static constexpr float kFront = -0.52f;
};
