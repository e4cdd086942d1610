#pragma once
// One step of a traced frame (see Renderer::setTracing): what would be drawn, by value, and
// the pixels it may touch. Two frames whose notes are equal look the same.
#include "platform/render/PixelRect.h"
#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

struct DrawNote {
    // Begin, Camera and Overlay change how everything after them is drawn.
    enum class Kind : std::uint8_t { Begin, Camera, Overlay, Mesh, Quad };
    Kind kind = Kind::Begin;
    std::uint64_t mesh = 0;     // Mesh::revision(), 0 for none
    std::uint64_t texture = 0;  // Texture::revision(), 0 for none
    std::array<float, 24> values{};
    PixelRect rect;  // where it may draw; the whole screen when that is unknown

    // Bit for bit, so that a NaN never makes two notes of one state look different.
    bool sameAs(const DrawNote& o) const {
        return kind == o.kind && mesh == o.mesh && texture == o.texture &&
               std::memcmp(values.data(), o.values.data(), sizeof(float) * values.size()) == 0;
    }
    bool changesEverything() const { return kind == Kind::Begin || kind == Kind::Camera || kind == Kind::Overlay; }
};

}  // namespace engine
