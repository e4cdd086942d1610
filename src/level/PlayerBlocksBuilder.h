#pragma once
// Fills the block panel before its first frame: one icon per entry of the level's block
// list, sized by the block's height, each told which block it hands out.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include <string>
#include <vector>

class PlayerBlocksBuilder : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerBlocksBuilder>& f);

    // Lists the panel's children in the log; takes nothing out.
    void ResetPlayerPanel();
    // The block template of this name in the panel's list, or null.
    engine::Template* getObjToSpawn(const std::string& objToCheck) const;

protected:
    void Start() override { PlaceBlocks(); }

private:
    void PlaceBlocks();
    void FillPanel();

    engine::Template* playerBlockSmall = nullptr;
    engine::Template* playerBlockMedium = nullptr;
    engine::Template* playerBlockLarge = nullptr;
    std::vector<engine::Template*> playerBlocksArray;
    engine::Template* sizedObj = nullptr;  // kept from one entry to the next
    engine::Template* objToSpawn = nullptr;
};
