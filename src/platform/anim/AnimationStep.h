#pragma once
// The frame's animation step: every live animator and clip player moves on once, each
// by scaled or real time as it asks.
namespace engine {

class AnimationStep {
public:
    static void Advance(float scaledDelta, float unscaledDelta);
};

}  // namespace engine
