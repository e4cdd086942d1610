#pragma once
// One step of a traced frame (see Renderer::setTracing): what would be drawn, by value, and
// the pixels it may touch. Two frames whose notes are equal look the same.
#include "platform/render/PixelRect.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

struct DrawNote {
    // Begin, Camera and Overlay change how everything after them is drawn.
    enum class Kind : std::uint8_t { Begin, Camera, Overlay, Mesh, Quad };
    Kind kind = Kind::Begin;
    std::uint64_t mesh = 0;     // Mesh::revision(), 0 for none
    std::uint64_t texture = 0;  // Texture::revision(), 0 for none
    std::array<float, 24> values{};
    PixelRect rect;  // where it may draw; the whole screen when that is unknown
    // The first `placing` values only place it (its corners or its model matrix); where its
    // corners (a mesh: its box's) fall in pixels, x and y in turn, `cornerCount` of them.
    std::uint8_t placing = 0, cornerCount = 0;
    std::array<float, 16> corners{};

    // Bit for bit, so that a NaN never makes two notes of one state look different.
    bool sameAs(const DrawNote& o) const {
        return kind == o.kind && mesh == o.mesh && texture == o.texture &&
               std::memcmp(values.data(), o.values.data(), sizeof(float) * values.size()) == 0;
    }
    // The same sort of step (what it draws, whatever its placing and colour), so the same
    // thing in two frames.
    bool sameKindAs(const DrawNote& o) const {
        return kind == o.kind && mesh == o.mesh && texture == o.texture && placing == o.placing;
    }
    // How far in pixels the corners moved from `o`'s when nothing else about it changed;
    // infinite when something else did (a colour, a picture, a shape) or is not known.
    float movedFrom(const DrawNote& o) const {
        constexpr float kUnknown = std::numeric_limits<float>::infinity();
        if (kind != o.kind || mesh != o.mesh || texture != o.texture || placing != o.placing ||
            cornerCount == 0 || cornerCount != o.cornerCount)
            return kUnknown;
        if (std::memcmp(values.data() + placing, o.values.data() + placing, sizeof(float) * (values.size() - placing)) != 0)
            return kUnknown;
        float most = 0;
        for (size_t i = 0; i < size_t(cornerCount) * 2; ++i) most = std::max(most, std::fabs(corners[i] - o.corners[i]));
        return most == most ? most : kUnknown;
    }
    bool changesEverything() const { return kind == Kind::Begin || kind == Kind::Camera || kind == Kind::Overlay; }
};

}  // namespace engine
