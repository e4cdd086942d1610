#pragma once
// "Level complete!": the moment the goal item is reached, the banner (hidden until then)
// pops up over the level with the stars the win earned, and "New best!" when it took fewer
// blocks than every win of the level before; it stays until the curtain closes over it.
// A win over the par earns fewer stars and says nothing more: rewards, not nags.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include <vector>

class LevelCompleteBanner_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelCompleteBanner_SC>& f);
    bool shown() const { return shownFor >= 0; }
    // The stars drawn earned (0 while hidden).
    int starsShown() const { return starsShown_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowReward(int stars, bool newBest);

    engine::Ref<engine::Object> banner;
    std::vector<engine::Ref<engine::Image>> stars;  // left to right
    engine::Sprite* starEarned = nullptr;
    engine::Sprite* starMissed = nullptr;
    engine::Ref<engine::Object> newBest;  // "New best!", shown only for a beaten record
    float popSeconds = 0.3f;
    float shownFor = -1;  // real seconds since it showed; below 0 while hidden
    int starsShown_ = 0;
};
