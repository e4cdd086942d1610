#include "ui/LevelButtonLook_SC.h"

#include "platform/base/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

void LevelButtonLook_SC::Describe(Fields<LevelButtonLook_SC>& f) {
    f.field("lockedMark", &LevelButtonLook_SC::lockedMark)
     .field("nextMark", &LevelButtonLook_SC::nextMark)
     .field("starRow", &LevelButtonLook_SC::starRow)
     .field("stars", &LevelButtonLook_SC::stars)
     .field("starEarned", &LevelButtonLook_SC::starEarned)
     .field("starMissed", &LevelButtonLook_SC::starMissed)
     .field("shakeSeconds", &LevelButtonLook_SC::shakeSeconds)
     .field("shakeDistance", &LevelButtonLook_SC::shakeDistance)
     .field("pulseSeconds", &LevelButtonLook_SC::pulseSeconds)
     .operation("Shake", &LevelButtonLook_SC::Shake);
}

void LevelButtonLook_SC::Show(bool locked, bool next, int earned) {
    if (Object* o = lockedMark.get()) o->SetActive(locked);
    if (Object* o = nextMark.get()) o->SetActive(next);
    if (Object* o = starRow.get()) o->SetActive(earned > 0);
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].get()) star->setSprite(static_cast<int>(i) < earned ? starEarned : starMissed);
}

void LevelButtonLook_SC::Shake() {
    RectTransform* rect = object().GetComponent<RectTransform>();
    if (!rect) return;
    // A second tap during a shake must not store the displaced position as the resting place, or
    // the button would drift.
    if (!shaking()) rest_ = rect->anchoredPosition();
    shakeLeft_ = shakeSeconds;
}

void LevelButtonLook_SC::Update() {
    // Real time: the menu's feedback does not depend on the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    if (Object* ring = nextMark.get(); ring && ring->activeSelf() && pulseSeconds > 0) {
        pulseTime_ = std::fmod(pulseTime_ + dt, pulseSeconds);
        // The scale swings between 0.96 and 1.04 once per pulseSeconds.
        const float s = 1.0f + 0.04f * std::sin(2 * std::numbers::pi_v<float> * pulseTime_ / pulseSeconds);
        ring->transform().setLocalScale({s, s, 1});
    }
    if (!shaking()) return;
    RectTransform* rect = object().GetComponent<RectTransform>();
    if (!rect) return;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    const float done = shakeSeconds > 0 ? 1 - shakeLeft_ / shakeSeconds : 1;
    // Four full swings that fade out. With 0.4 seconds and distance 9, after 0.025 seconds done is
    // 0.0625, the sine is 1 and x is 9 * 0.9375, about 8.4.
    const float x = shakeDistance * (1 - done) * std::sin(done * 4 * 2 * std::numbers::pi_v<float>);
    // On the last step shaking() is already false, so the button lands exactly on rest_.
    rect->setAnchoredPosition({rest_.x + (shaking() ? x : 0), rest_.y});
}
