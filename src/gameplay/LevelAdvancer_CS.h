#pragma once
// Shows a cover picture for two seconds of game time each time CoverLevel is called (bound
// in scene data, if anywhere). Every call runs on its own: none cancels another.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class LevelAdvancer_CS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelAdvancer_CS>& f);

    void CoverLevel();

private:
    engine::Sequence CoverDelay();

    engine::Ref<engine::Object> CoverImg;
};
