#pragma once
// One animated property of one transform: keyframes (time, value) joined by straight lines.
// Rotations are keyed as Euler degrees and blended per axis, so a key may turn further
// than half a circle.
#include "platform/base/Math.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale };

struct Keyframe {
    float time = 0;
    Vec3 value;
};

class AnimationCurve {
public:
    // keys: at least one, in time order.
    AnimationCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);

    // The driven transform, by names from the animated object ("" is the object itself).
    const std::string& path() const { return path_; }
    AnimatedProperty property() const { return property_; }
    const std::vector<Keyframe>& keys() const { return keys_; }

    // Before the first key its value, after the last key the last value.
    Vec3 Evaluate(float time) const;

    // "localPosition", "localRotation", "localScale".
    static bool ParseProperty(std::string_view text, AnimatedProperty& out);

private:
    std::string path_;
    AnimatedProperty property_;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
