#pragma once
// The values that animated properties had before any clip drove them. A state machine
// puts them back when it changes state, so a pose of the old state (a drooped head) does
// not linger on parts that the new state leaves alone.
#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Ref.h"
#include <vector>

namespace engine {

class ClipBinding;

class RestPose {
public:
    // Remembers, with its current value, each property the binding drives and that is not known yet.
    void Capture(const ClipBinding& binding);
    void Restore() const;
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Object> target;
        AnimatedProperty property;
        Vec3 vector;    // position or scale
        Quat rotation;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
