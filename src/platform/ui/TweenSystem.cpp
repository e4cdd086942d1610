#include "platform/ui/TweenSystem.h"
#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The bound context's tween system.
struct CurrentTweens {
    TweenSystem* current = nullptr;
};
CurrentTweens& bound() { return Context::current().slot<CurrentTweens>(); }
constexpr float kMaxSegmentMs = 65535;  // tweeny keeps a segment's length in 16 bits
}

TweenSystem::TweenSystem() : previous_(bound().current) { bound().current = this; }
TweenSystem::~TweenSystem() {
    if (bound().current == this) bound().current = previous_;
}
TweenSystem& TweenSystem::current() { return *bound().current; }
bool TweenSystem::hasCurrent() { return bound().current != nullptr; }

Vec2 TweenSystem::Read(const RectTransform& rect, TweenProperty property) {
    return property == TweenProperty::Pivot ? rect.pivot() : rect.anchoredPosition();
}

void TweenSystem::Write(RectTransform& rect, TweenProperty property, Vec2 value) {
    if (property == TweenProperty::Pivot) rect.setPivot(value);
    else rect.setAnchoredPosition(value);
}

TweenId TweenSystem::Start(RectTransform* rect, TweenProperty property, Vec2 target, float seconds, Ease ease) {
    if (!rect || !rect->alive()) return 0;
    // Written as a negation so that NaN also sets the target at once.
    if (!(seconds > 0)) {
        Write(*rect, property, target);
        return 0;
    }
    Vec2 from = Read(*rect, property);
    // The curve is sampled by progress, so its own length only has to be in range: any
    // duration works, the 16-bit limit of a segment never shows.
    auto ms = static_cast<std::uint16_t>(std::clamp(std::round(seconds * 1000.0f), 1.0f, kMaxSegmentMs));
    auto curve = tweeny::from(from.x, from.y).to(target.x, target.y).during(ms);
    if (ease == Ease::InOutBack) curve.via(tweeny::easing::backInOut);
    // Ids count from 1, which leaves 0 free to mean that nothing runs.
    TweenId id = nextId_++;
    running_.push_back({id, Ref<RectTransform>(rect), property, std::move(curve), target, seconds});
    return id;
}

void TweenSystem::Advance(float dt) {
    // A negative or NaN step counts as zero: no tween runs backwards, but the values are still
    // written.
    if (!(dt > 0)) dt = 0;
    // Writing a value lays out rectangles but never starts a tween; indices stay valid.
    for (size_t i = 0; i < running_.size();) {
        Running& t = running_[i];
        RectTransform* rect = t.rect.get();
        if (!rect) {
            // The next tween moves down to index i, so i is not advanced after an erase.
            running_.erase(running_.begin() + static_cast<long>(i));
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed >= t.duration) {
            // t refers into running_, and the erase below moves another entry into its place or
            // ends its life, so its values are copied first.
            TweenProperty property = t.property;
            Vec2 target = t.target;
            running_.erase(running_.begin() + static_cast<long>(i));
            Write(*rect, property, target);
            continue;
        }
        // A 100 second tween has a curve of only 65535 ms, yet at 50 seconds the progress is 0.5
        // and the curve is read at its middle.
        auto v = t.curve.seek(static_cast<float>(t.elapsed / t.duration), true);
        Write(*rect, t.property, {v[0], v[1]});
        ++i;
    }
}

bool TweenSystem::IsRunning(TweenId id) const {
    return std::any_of(running_.begin(), running_.end(), [id](const Running& t) { return t.id == id; });
}

void TweenSystem::Cancel(TweenId id) {
    running_.erase(std::remove_if(running_.begin(), running_.end(), [id](const Running& t) { return t.id == id; }),
                   running_.end());
}

}  // namespace engine
