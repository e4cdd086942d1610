#pragma once
// Teaches the two moves on world 1's first level until it has been won once: after the
// intro picture a hand drags the first icon to the cell of the stored solution, again and
// again, until a block is picked up; once a block has landed, a bubble "Tap the penguin"
// points at the penguin until the walk starts. Its pictures take no touches.
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class FirstLevelGuide_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<FirstLevelGuide_SC>& f);

    enum class Step { Off, Drag, Landing, Tap, Done };

    engine::Ref<engine::RectTransform> hand;     // pivot on the fingertip
    engine::Ref<engine::RectTransform> tapHint;  // pivot on the tip of its tail
    float dragSeconds = 2.2f;                    // one stroke of the hand, pauses included
    engine::Vec3 aboveThePenguin{0, 0.75f, 0};

    Step step() const { return step_; }
    // Shown on this level, for this progress: world 1's level 1, not won in this run, and no
    // later level of world 1 won.
    static bool Wanted(int world, int level);

protected:
    void Start() override;
    void Update() override;

private:
    void Show(engine::RectTransform* r, bool on);
    bool StoryPictureUp() const;

    Step step_ = Step::Off;
    engine::Vec3 to_{};  // the first block's cell
    float time_ = 0;
};
