/*
 * Weighs each mesh's current colour into one lightness value, uses it to mix two blues, and keeps
 * the alpha.
 */
#include "gameplay/FailColour.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

using namespace engine;

namespace {
const Color kDeepBlue{0, 0.05f, 0.75f, 1}, kPaleBlue{0.45f, 0.6f, 1, 1};

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
}  // namespace

void PaintFailColour(Object& penguin) {
    for (MeshRenderer* renderer : penguin.GetComponentsInChildren<MeshRenderer>()) {
        Material* m = renderer->material();
        // The weights add up to 1, so black gives the deep blue and white the pale one; a grey of
        // 0.5 gives {0.225, 0.325, 0.875}.
        float lightness = 0.3f * m->color.r + 0.59f * m->color.g + 0.11f * m->color.b;
        Color blue = Mix(kDeepBlue, kPaleBlue, lightness);
        m->color = {blue.r, blue.g, blue.b, m->color.a};
        m->lit = true;
    }
}
