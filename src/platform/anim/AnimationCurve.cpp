/*
 * Finds the value of a curve at a given time by interpolating between the two neighbouring keys,
 * and maps property names to their enum values.
 */
#include "platform/anim/AnimationCurve.h"
#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {}

Vec3 AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than `time`. The two returns above guarantee a key on each side,
    // so `next` is neither the first key nor the end. With keys 0 at 0 s and 6 at 0.3 s, time 0.1
    // gives f = 1/3 and the value 2.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * f;
}

// For an unknown name `out` is left untouched.
bool AnimationCurve::ParseProperty(std::string_view text, AnimatedProperty& out) {
    if (text == "localPosition") out = AnimatedProperty::LocalPosition;
    else if (text == "localRotation") out = AnimatedProperty::LocalRotation;
    else if (text == "localScale") out = AnimatedProperty::LocalScale;
    else return false;
    return true;
}

}  // namespace engine
