#pragma once
// Keeps an interface rectangle over a point of the level: its pivot follows the screen point
// of `worldPoint` (plus `offset` in canvas units) on any screen shape, as the main camera
// shows it. The rectangle is anchored at its canvas's left edge; with `followY` off only
// its x follows the level and its y stays as the scene set it (a strip along the top).
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace engine {
class RectTransform;
}

class WorldAnchor_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WorldAnchor_SC>& f);

    engine::Vec3 worldPoint{};
    engine::Vec2 offset{};
    bool followY = true;

    // Where a world point lies in the canvas units of `rect`'s root canvas, counted from its
    // bottom-left corner; false without a camera or canvas.
    static bool CanvasPoint(const engine::RectTransform& rect, engine::Vec3 world, engine::Vec2& out);
    // Puts `rect` (anchored bottom left) over the world point now.
    static void Place(engine::RectTransform& rect, engine::Vec3 world, engine::Vec2 offset = {}, bool followY = true);

protected:
    void Update() override;
};
