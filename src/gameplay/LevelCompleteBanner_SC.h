#pragma once
// "Level complete!": the moment the goal item is reached, the banner (hidden until then)
// pops up over the level and stays until the curtain closes over it.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class LevelCompleteBanner_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelCompleteBanner_SC>& f);
    bool shown() const { return shownFor >= 0; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Object> banner;
    float popSeconds = 0.3f;
    float shownFor = -1;  // real seconds since it showed; below 0 while hidden
};
