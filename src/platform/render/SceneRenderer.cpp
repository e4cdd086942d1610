/*
 * Sorts what the scene holds into an order that blends correctly and passes it to the Renderer.
 * Opaque meshes go straight through and rely on the depth test, while faded meshes and sprites are
 * collected as Items, sorted and then drawn. It calls begin() but not end(), so the caller must
 * finish the frame. The same pass serves tracing and drawing, as the Renderer decides which of
 * them happens.
 */
#include "platform/render/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"
#include <algorithm>

namespace engine {
namespace {

// `what` has lost its type: each list holds one kind of object, and the loop that reads it casts
// back to that kind. The pointers are used only within one Draw call.
struct Item {
    float depth;  // in front of the camera
    int order;
    const void* what;
};

// Distance along the view direction, not straight to the camera: from (0, 0, -10) looking along
// +z, a point at (5, 0, 2) has depth 12.
float depthOf(const CameraParams& cam, Vec3 world) { return Dot(world - cam.position, cam.rotation * Vec3{0, 0, 1}); }

}  // namespace

SceneRenderer::Stats SceneRenderer::Draw(Renderer& renderer, const Camera* camera) {
    Stats stats;
    if (!camera) {
        // The frame is begun even so, which leaves a pass open for the interface.
        renderer.begin({0, 0, 0, 1}, Mat4::identity(), Mat4::identity());
        return stats;
    }
    renderer.begin(camera->backgroundColor(), camera->viewMatrix(), camera->projectionMatrix());
    if (!SceneManager::hasCurrent()) return stats;
    CameraParams cam = camera->params();

    // Asked twice a drawn frame (the trace of what changed, then the drawing).
    static TypeIndex<MeshRenderer> s_meshes;
    static TypeIndex<SpriteRenderer> s_sprites;
    std::vector<Item> faded;
    for (MeshRenderer* r : s_meshes.find()) {
        const Mesh* mesh = r->enabled() ? r->mesh() : nullptr;
        if (!mesh) continue;
        const Material& m = r->drawnMaterial();
        if (m.color.a <= 0) continue;
        if (m.color.a < 1) {
            // The order field is not used for meshes, which sort by depth alone.
            faded.push_back({depthOf(cam, r->transform().position()), 0, r});
            continue;
        }
        renderer.drawMesh(*mesh, m, r->transform().localToWorld());
        ++stats.meshes;
    }
    // Faded meshes blend over what lies behind them, so that must be drawn first.
    std::stable_sort(faded.begin(), faded.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& it : faded) {
        auto* r = static_cast<const MeshRenderer*>(it.what);
        renderer.drawMesh(*r->mesh(), r->drawnMaterial(), r->transform().localToWorld());
        ++stats.meshes;
    }

    std::vector<Item> sprites;
    for (SpriteRenderer* s : s_sprites.find())
        if (s->enabled() && s->color().a > 0) sprites.push_back({depthOf(cam, s->transform().position()), s->sortingOrder(), s});
    // The sorting order outranks depth: order 0 at depths 5 and 9 with order 1 at depth 20 draws
    // 9, 5, then 20. Being stable, the sort leaves full ties in the order they were found.
    std::stable_sort(sprites.begin(), sprites.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    for (const Item& it : sprites) {
        auto* s = static_cast<const SpriteRenderer*>(it.what);
        Vec3 corners[4];
        s->corners(camera, corners);
        renderer.drawQuad(corners, s->sprite(), s->color());
        ++stats.sprites;
    }
    // Bursts last: their fading quads blend over the whole world.
    ParticleBurst::DrawAll(renderer, cam.rotation);
    // The particle bursts are not part of these counts.
    return stats;
}

}  // namespace engine
