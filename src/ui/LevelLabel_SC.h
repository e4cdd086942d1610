#pragma once
// The small label of the game scene: the world and level being played and the level's par,
// the fewest blocks that win it (from the level's stored solution). Hidden on a world's
// ending, where no level is played.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include <optional>
#include <string>

class LevelLabel_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelLabel_SC>& f);

    engine::Ref<engine::Text> label;

    // "World 2 · Level 5", with "   Par 2" when the par is known.
    static std::string Words(int world, int level, std::optional<int> par);
    // The par of a level from the bundled solutions, if they hold it.
    static std::optional<int> ParOf(int world, int level);

protected:
    void Start() override;
};
