// Tweens of a rectangle's anchored position and pivot: their curves against the easing
// formulas, their start value, zero durations, several at once, and destroyed targets.
#include "UiWorld.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The easings written out: linear, and the in-out back curve with the usual overshoot
// s = 1.70158 * 1.525.
float linear(float t) { return t; }
float inOutBack(float t) {
    const float s = 1.70158f * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// The object belongs to w.scenes, so the pointer must not be used once the world or the object is
// gone.
RectTransform* makeRect(UiWorld& w, const std::string& name) {
    return w.scenes.CreateObject(name)->AddComponent<RectTransform>();
}

}  // namespace

TEST(Tween, CurvesFollowTheirFormulas) {
    struct Case {
        const char* name;
        Ease ease;
        float (*curve)(float);
        bool pivot;
    };
    const Case cases[] = {
        {"default, anchored position", Ease::Default, linear, false},
        {"in-out back, anchored position", Ease::InOutBack, inOutBack, false},
        {"default, pivot", Ease::Default, linear, true},
        {"in-out back, pivot", Ease::InOutBack, inOutBack, true},
    };
    const Vec2 from{-40, 10}, to{60, -90};
    for (const Case& c : cases) {
        UiWorld w;
        RectTransform* r = makeRect(w, "Picture");
        if (c.pivot) r->setPivot(from);
        else r->setAnchoredPosition(from);
        TweenId id = c.pivot ? Tween::Pivot(r, to, 2, c.ease) : Tween::AnchoredPosition(r, to, 2, c.ease);
        ASSERT_NE(id, 0u) << c.name;
        // t is the share of the 2 s duration: the first pass advances by 0 to check the start
        // value, and each later pass adds 0.5 s, a quarter. At t = 0.25 the linear case expects x
        // = -40 + 100 * 0.25 = -15.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            if (t > 0) w.tweens.Advance(0.5f);
            else w.tweens.Advance(0);
            Vec2 got = c.pivot ? r->pivot() : r->anchoredPosition();
            float k = c.curve(t);
            std::string at = std::string(c.name) + " at t = " + std::to_string(t);
            EXPECT_NEAR(got.x, from.x + (to.x - from.x) * k, 1e-2f) << at;
            EXPECT_NEAR(got.y, from.y + (to.y - from.y) * k, 1e-2f) << at;
        }
        EXPECT_FALSE(w.tweens.IsRunning(id)) << c.name;
        // The loop allows an error of 0.01, but a finished tween must land on its target with no
        // rounding left over, so this compares exactly.
        EXPECT_EQ(c.pivot ? r->pivot() : r->anchoredPosition(), to) << c.name << ": ends exactly on the target";
    }
    // The in-out back curve overshoots at both ends, as its name promises.
    EXPECT_LT(inOutBack(0.1f), 0);
    EXPECT_GT(inOutBack(0.9f), 1);
}

TEST(Tween, StartsFromTheValueAtItsCreationAndRunsBeyondTheSegmentLimit) {
    UiWorld w;
    RectTransform* r = makeRect(w, "Picture");
    r->setAnchoredPosition({100, 0});
    Tween::AnchoredPosition(r, {200, 0}, 1);
    r->setAnchoredPosition({0, 0});  // moved after the tween was made: the tween's start stays
    w.tweens.Advance(0.5f);
    // Halfway from 100 to 200 is 150; a start read again after the move to 0 would give 100.
    EXPECT_NEAR(r->anchoredPosition().x, 150, 1e-3f);

    // 100 s is longer than one tweeny segment can hold (65.535 s).
    RectTransform* slow = makeRect(w, "Slow");
    Tween::Pivot(slow, {1, 0.5f}, 100);
    for (int i = 0; i < 50; ++i) w.tweens.Advance(1);
    EXPECT_NEAR(slow->pivot().x, 0.75f, 1e-3f);
    // The first tween had 0.5 s left and ended in the first of the fifty steps, so the slow one
    // alone remains.
    EXPECT_TRUE(w.tweens.count() == 1u);
}

TEST(Tween, ZeroDurationSetsTheTargetAtOnce) {
    UiWorld w;
    RectTransform* r = makeRect(w, "Button");
    // Id 0 means that no tween was made. The values below must hold without any Advance, and the
    // ease has no part in them.
    EXPECT_EQ(Tween::AnchoredPosition(r, {0, -125}, 0, Ease::InOutBack), 0u);
    EXPECT_EQ(Tween::Pivot(r, {1.001f, 0.5f}, 0), 0u);
    EXPECT_EQ(r->anchoredPosition(), (Vec2{0, -125}));
    EXPECT_EQ(r->pivot(), (Vec2{1.001f, 0.5f}));
    EXPECT_EQ(w.tweens.count(), 0u);
}

TEST(Tween, SeveralRunAtOnceAndEachEndsOnItsOwnTime) {
    UiWorld w;
    RectTransform* a = makeRect(w, "A");
    RectTransform* b = makeRect(w, "B");
    TweenId ta = Tween::AnchoredPosition(a, {100, 0}, 1);
    TweenId tb = Tween::AnchoredPosition(b, {0, 100}, 2);
    TweenId tp = Tween::Pivot(a, {0, 0.5f}, 2);
    w.tweens.Advance(0.5f);
    EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(b->anchoredPosition().y, 25, 1e-3f);
    // A quarter of the 2 s has passed, so the pivot has gone from its initial 0.5 to 0.5 - 0.5 *
    // 0.25 = 0.375.
    EXPECT_NEAR(a->pivot().x, 0.375f, 1e-4f);
    w.tweens.Advance(0.5f);
    EXPECT_FALSE(w.tweens.IsRunning(ta));
    EXPECT_TRUE(w.tweens.IsRunning(tb));
    EXPECT_TRUE(w.tweens.IsRunning(tp));
    w.tweens.Advance(1);
    EXPECT_EQ(w.tweens.count(), 0u);
    EXPECT_EQ(b->anchoredPosition(), (Vec2{0, 100}));
}

TEST(Tween, EndsQuietlyWhenItsRectangleIsDestroyed) {
    UiWorld w;
    RectTransform* gone = makeRect(w, "Gone");
    RectTransform* kept = makeRect(w, "Kept");
    Tween::AnchoredPosition(gone, {100, 0}, 1);
    Tween::AnchoredPosition(kept, {100, 0}, 1);
    w.tweens.Advance(0.25f);
    Destroy(&gone->object());
    w.frame();  // the frame's tween step meets the destroyed rectangle, then it goes
    w.tweens.Advance(0.25f);
    EXPECT_EQ(w.tweens.count(), 1u);
    EXPECT_TRUE(w.errors.empty());
    // The frame also advanced the tweens by 1/60 s, so the kept one is at about 0.517 s, or x =
    // 51.7. Passing 50 shows that the lost target did not cost it a step.
    EXPECT_GT(kept->anchoredPosition().x, 50);
}
