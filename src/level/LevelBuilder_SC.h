#pragma once
// Builds the selected level from its text: a copy of the named template in every cell
// that names one, a grid tile under every free cell and under the penguin and the goal item.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include <vector>

class LevelBuilder_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelBuilder_SC>& f);

    // Clears the level's blocks, selects the next level and builds it if it is 9 or less.
    void ResetLevel();

    const std::vector<engine::Ref<engine::Object>>& builtBlocks() const { return blockList; }
    engine::Vec2 cursor() const { return posVector; }

protected:
    void Start() override { BuildLevel(); }

private:
    void BuildLevel();
    engine::Template* getObjToSpawn(const std::string& objToCheck) const;

    int rowCount = 0;
    engine::Template* playerRef = nullptr;
    int columnCount = 0;
    float offset = 1;
    std::vector<engine::Template*> mapBlocksArray;
    char columnSep = ',';
    engine::Template* gridPanel = nullptr;
    engine::Ref<engine::Object> fatherGridPanel;
    std::vector<engine::Ref<engine::Object>> blockList;
    engine::Vec2 posVector{0, 0};
    const char rowSep = '\n';
};
