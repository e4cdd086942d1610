#pragma once
// Which layers collide with which: 32 rows of 32 bits, symmetric, all set at first.
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class LayerMatrix {
public:
    LayerMatrix() {
        for (uint32_t& row : rows_) row = kAllLayers;
    }
    void set(int a, int b, bool collide) {
        if (!valid(a) || !valid(b)) return;
        setBit(a, b, collide);
        setBit(b, a, collide);
    }
    bool collides(int a, int b) const { return valid(a) && valid(b) && (rows_[a] >> b & 1u); }
    // The layers that layer a collides with, as a mask.
    uint32_t row(int a) const { return valid(a) ? rows_[a] : 0; }
    // Whether any layer of mask a collides with any layer of mask b.
    bool anyCollide(uint32_t a, uint32_t b) const {
        for (int layer = 0; a != 0; ++layer, a >>= 1)
            if ((a & 1u) && (rows_[layer] & b)) return true;
        return false;
    }
    static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    void setBit(int a, int b, bool on) {
        if (on) rows_[a] |= 1u << b;
        else rows_[a] &= ~(1u << b);
    }
    uint32_t rows_[kLayerCount];
};

}  // namespace engine
