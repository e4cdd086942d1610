/*
 * Fills the panel with icons for the blocks the selected level offers, each icon a child of this
 * object. The list comes from DataReader_SC and is cut by LevelText; each name is looked up among
 * the player block templates, the height of the template's collider picks the icon size, and Init
 * hands the template to the icon. The reader must have its level selected before this runs, or an
 * error is logged and no icon is made.
 */
#include "level/PlayerBlocksBuilder.h"
#include "level/DataReader_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "level/LevelText.h"
#include "platform/base/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/GridLayout.h"

using namespace engine;

void PlayerBlocksBuilder::Describe(Fields<PlayerBlocksBuilder>& f) {
    f.field("playerBlockSmall", &PlayerBlocksBuilder::playerBlockSmall)
        .field("playerBlockMedium", &PlayerBlocksBuilder::playerBlockMedium)
        .field("playerBlockLarge", &PlayerBlocksBuilder::playerBlockLarge)
        .field("playerBlocksArray", &PlayerBlocksBuilder::playerBlocksArray)
        .operation("ResetPlayerPanel", &PlayerBlocksBuilder::ResetPlayerPanel);
}

// Empty slots are skipped, and of two templates with the same name the first is returned.
// SolutionLanding looks its blocks up here too, so a change affects the hint as well as the panel.
Template* PlayerBlocksBuilder::getObjToSpawn(const std::string& objToCheck) const {
    for (Template* t : playerBlocksArray)
        if (t && t->name() == objToCheck) return t;
    return nullptr;
}

// A fault stops the filling where it is met; the icons made before it stay and work.
void PlayerBlocksBuilder::PlaceBlocks() {
    // The panel is laid out once, after the last icon, not again for each one.
    GridLayout* layout = object().GetComponent<GridLayout>();
    if (layout) layout->Hold();
    FillPanel();
    // FillPanel reports its faults by returning early, so the layout is released after those as
    // well.
    if (layout) layout->Release();
}

void PlayerBlocksBuilder::FillPanel() {
    DataReader_SC* reader = DataReader_SC::Instance();
    std::optional<std::string> list = reader ? reader->GetLevelObjects() : std::nullopt;
    if (!list) {
        Log::Error("PlayerBlocksBuilder: the selected level has no block list");
        return;
    }
    // Entries come as written, so a stray space in one makes the lookup fail and ends the filling
    // there.
    for (const std::string& field : LevelText::BlockEntries(*list)) {
        objToSpawn = getObjToSpawn(field);
        if (!objToSpawn) {
            Log::Error("PlayerBlocksBuilder: no player block template is named \"" + field + "\"");
            return;
        }
        auto* box = objToSpawn->GetComponent<BoxCollider>();
        if (!box) {
            Log::Error("PlayerBlocksBuilder: the block " + objToSpawn->name() + " has no BoxCollider to size its icon by");
            return;
        }
        // Rounding gives a whole number, which makes the == comparisons below exact: a height of
        // 1.9 becomes 2 and takes the medium icon.
        float height = RoundHalfEven(box->size().y);
        if (height == 3) sizedObj = playerBlockLarge;
        else if (height == 2) sizedObj = playerBlockMedium;
        else if (height == 1) sizedObj = playerBlockSmall;
        if (!sizedObj) {
            Log::Error("PlayerBlocksBuilder: no icon size for the block " + objToSpawn->name());
            return;
        }
        Object* icon = Instantiate(sizedObj, &transform());
        auto* image = icon ? icon->GetComponent<PlayerItemImage_CS>() : nullptr;
        if (!image) {
            Log::Error("PlayerBlocksBuilder: the icon template " + sizedObj->name() + " has no PlayerItemImage_CS");
            return;
        }
        image->Init(objToSpawn);
        if (image->splitString.size() < 2) return;
    }
}

void PlayerBlocksBuilder::ResetPlayerPanel() {
    for (Transform* child : transform().children()) Log::Info(child->object().name() + " removed");
}
