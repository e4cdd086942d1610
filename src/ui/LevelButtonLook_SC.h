#pragma once
// The look of one level button beyond open or closed: a lock and a frosted face while it is
// closed, a pulsing ring while it is the level to play next, the stars of its best win under
// it once it is won, and a short shake when a closed button is tapped (bound to the
// button's locked press).
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include <vector>

class LevelButtonLook_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelButtonLook_SC>& f);

    engine::Ref<engine::Object> lockedMark;  // the frosted face with its lock
    engine::Ref<engine::Object> nextMark;    // the ring around the level to play next
    engine::Ref<engine::Object> starRow;     // shown once the level is won
    std::vector<engine::Ref<engine::Image>> stars;  // of the row, left to right
    engine::Sprite* starEarned = nullptr;
    engine::Sprite* starMissed = nullptr;
    float shakeSeconds = 0.4f;
    float shakeDistance = 9;  // interface units, at the start of the shake
    float pulseSeconds = 1.2f;

    // stars: of the level's best win, 0 while it is not won.
    void Show(bool locked, bool next, int stars = 0);
    void Shake();
    bool shaking() const { return shakeLeft_ > 0; }

protected:
    void Update() override;

private:
    float shakeLeft_ = 0;
    float pulseTime_ = 0;
    engine::Vec2 rest_{};  // the button's own place, kept while it shakes
};
