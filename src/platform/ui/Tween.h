#pragma once
// Tweens of interface rectangles, on tweeny:
//   Tween::AnchoredPosition(rect, {0, -125}, 4, Ease::InOutBack);
//   Tween::Pivot(rect, {0, 0.5f}, 2);
// A tween starts from the value the rectangle has when it is made, is advanced once per
// frame by scaled time, and ends quietly if the rectangle's object is destroyed. Several
// may run at once, also on the same rectangle (each writes its value every frame).
#include "platform/base/Math.h"
#include <cstdint>

namespace engine {

class RectTransform;

enum class Ease {
    Default,    // tweeny's own default (linear)
    InOutBack,  // tweeny's backInOut: overshoots a little at both ends
};

using TweenId = std::uint64_t;  // 0: none running (finished at once)

class Tween {
public:
    // Duration 0 (or less) sets the target at once and returns 0.
    static TweenId AnchoredPosition(RectTransform* rect, Vec2 target, float seconds, Ease ease = Ease::Default);
    static TweenId Pivot(RectTransform* rect, Vec2 target, float seconds, Ease ease = Ease::Default);
    // Stops a running tween where it is (nothing for 0 or a finished one).
    static void Cancel(TweenId id);
};

}  // namespace engine
