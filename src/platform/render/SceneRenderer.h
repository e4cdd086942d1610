#pragma once
// Draws the world part of a frame through a camera: clears to its background colour,
// then every active, enabled MeshRenderer that has a mesh (opaque ones first, then the
// faded ones farthest first), then the SpriteRenderers in sorting order, farthest first,
// then the particle bursts.
// Leaves the renderer in its world pass, so the interface can follow.
#include "platform/render/Renderer.h"

namespace engine {

class Camera;

class SceneRenderer {
public:
    struct Stats {
        int meshes = 0;
        int sprites = 0;
    };
    // With no camera only the clearing is done (to black).
    static Stats Draw(Renderer& renderer, const Camera* camera);
};

}  // namespace engine
