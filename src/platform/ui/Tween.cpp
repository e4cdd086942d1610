#include "platform/ui/Tween.h"
#include "platform/base/Log.h"
#include "platform/ui/TweenSystem.h"

namespace engine {
namespace {

TweenId start(RectTransform* rect, TweenProperty property, Vec2 target, float seconds, Ease ease) {
    if (TweenSystem::hasCurrent()) return TweenSystem::current().Start(rect, property, target, seconds, ease);
    // Nothing would ever advance it: better the end state than a frozen one.
    Log::Error("Tween: no tween system is running; the target is set at once");
    // TweenSystem::Start checks for null itself; this path goes around it and needs its own test.
    if (rect) TweenSystem::Write(*rect, property, target);
    return 0;
}

}  // namespace

TweenId Tween::AnchoredPosition(RectTransform* rect, Vec2 target, float seconds, Ease ease) {
    return start(rect, TweenProperty::AnchoredPosition, target, seconds, ease);
}

TweenId Tween::Pivot(RectTransform* rect, Vec2 target, float seconds, Ease ease) {
    return start(rect, TweenProperty::Pivot, target, seconds, ease);
}

void Tween::Cancel(TweenId id) {
    if (id != 0 && TweenSystem::hasCurrent()) TweenSystem::current().Cancel(id);
}

}  // namespace engine
