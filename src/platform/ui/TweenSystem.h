#pragma once
// The running tweens of one engine. The engine makes one and advances it in the frame's
// animation step; Tween's functions reach it through current().
#include "platform/base/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"
#include <cstdint>
#include <tweeny/tweeny.h>  // needs <cstdint> first with g++ 12
#include <vector>

namespace engine {

enum class TweenProperty { AnchoredPosition, Pivot };

class TweenSystem {
public:
    // The newest system becomes current while it lives.
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    static TweenSystem& current();
    static bool hasCurrent();

    TweenId Start(RectTransform* rect, TweenProperty property, Vec2 target, float seconds, Ease ease);
    // Moves every tween on by dt seconds and writes its value; finished ones end on their
    // target exactly.
    void Advance(float dt);
    bool IsRunning(TweenId id) const;
    void Cancel(TweenId id);
    void Clear() { running_.clear(); }
    size_t count() const { return running_.size(); }
    // The longest of the running tweens, in seconds (0 with none).
    double longestRunning() const;

    // The value of a property, and setting it.
    static Vec2 Read(const RectTransform& rect, TweenProperty property);
    static void Write(RectTransform& rect, TweenProperty property, Vec2 value);

private:
    struct Running {
        TweenId id;
        Ref<RectTransform> rect;
        TweenProperty property;
        tweeny::tween<float, float> curve;
        Vec2 target;
        double duration, elapsed = 0;
    };
    std::vector<Running> running_;
    TweenId nextId_ = 1;
    TweenSystem* previous_ = nullptr;
};

}  // namespace engine
