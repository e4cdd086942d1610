/*
 * Turns the selected level's text into scene objects, walking its rows and cells while posVector
 * moves along as the cursor. Each cell is looked up as a template name, and the copy made from it
 * is recorded in blockList, which ResetLevel destroys and empties before it builds the next level.
 * Grid tiles become children of fatherGridPanel and are not recorded there.
 */
#include "level/LevelBuilder_SC.h"
#include "level/DataReader_SC.h"
#include "level/LevelText.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void LevelBuilder_SC::Describe(Fields<LevelBuilder_SC>& f) {
    f.field("rowCount", &LevelBuilder_SC::rowCount)
        .field("playerRef", &LevelBuilder_SC::playerRef)
        .field("columnCount", &LevelBuilder_SC::columnCount)
        .field("offset", &LevelBuilder_SC::offset)
        .field("mapBlocksArray", &LevelBuilder_SC::mapBlocksArray)
        .field("columnSep", &LevelBuilder_SC::columnSep)
        .field("gridPanel", &LevelBuilder_SC::gridPanel)
        .field("fatherGridPanel", &LevelBuilder_SC::fatherGridPanel)
        .operation("ResetLevel", &LevelBuilder_SC::ResetLevel);
}

// The name must match exactly, so a cell with a stray space or carriage return finds nothing and
// is treated as free.
Template* LevelBuilder_SC::getObjToSpawn(const std::string& objToCheck) const {
    for (Template* t : mapBlocksArray) {
        if (t && objToCheck == t->name()) return t;
        if (playerRef && objToCheck == playerRef->name()) return playerRef;
    }
    return nullptr;
}

void LevelBuilder_SC::BuildLevel() {
    DataReader_SC* reader = DataReader_SC::Instance();
    const std::string* text = reader ? reader->GetLevel() : nullptr;
    if (!text) {
        Log::Error("LevelBuilder_SC: no level text for world " + std::to_string(reader ? reader->getSelectedWorld() : 0) +
                   ", level " + std::to_string(reader ? reader->getSelectedLevel() : 0));
        return;
    }
    auto lines = LevelText::Lines(*text, rowSep);
    for (int j = 0; j < rowCount; ++j) {
        size_t lineIndex = static_cast<size_t>(LevelText::FirstRowLine(reader->getSelectedLevel()) + j);
        if (lineIndex >= lines.size()) {
            Log::Error("LevelBuilder_SC: the level text has no row " + std::to_string(j));
            return;
        }
        auto cells = LevelText::Cells(lines[lineIndex], columnSep);
        for (int k = 0; k < columnCount; ++k) {
            if (static_cast<size_t>(k) >= cells.size()) {
                Log::Error("LevelBuilder_SC: row " + std::to_string(j) + " has no cell " + std::to_string(k));
                return;
            }
            // With an offset of 1, cell 3 of row 2 lands at (3, -2, 0).
            Vec3 at{posVector.x, posVector.y, 0};
            Template* tpl = getObjToSpawn(cells[static_cast<size_t>(k)]);
            bool needsTile = !tpl || (playerRef && tpl->name() == playerRef->name()) || tpl->name() == "ItemPlayer";
            Object* copy = nullptr;
            if (tpl) copy = Instantiate(tpl, at, tpl->prototype().transform().localRotation());
            if (needsTile) {
                if (!gridPanel || !fatherGridPanel) {
                    Log::Error("LevelBuilder_SC: no grid tile template or tile parent");
                    return;
                }
                Instantiate(gridPanel, at, gridPanel->prototype().transform().localRotation(), &fatherGridPanel->transform());
            }
            if (copy) blockList.emplace_back(copy);
            posVector.x += offset;
        }
        posVector.x = 0;
        posVector.y -= offset;
    }
    // The cursor goes back to the origin, because ResetLevel builds the next level with the same
    // posVector.
    posVector = {0, 0};
}

void LevelBuilder_SC::ResetLevel() {
    for (auto& block : blockList) Destroy(block.get());
    blockList.clear();
    DataReader_SC* reader = DataReader_SC::Instance();
    // The selection moves on even when nothing is built: from 8 it becomes 9 and is built, from 9
    // it becomes 10 and is not.
    reader->SetSelectedLevel(reader->getSelectedLevel() + 1);
    if (reader->getSelectedLevel() <= 9) BuildLevel();
}
