#include "progress/ItemPlayer_SC.h"

#include <algorithm>
#include <string>

#include "level/DataReader_SC.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/SaveSystem_SC.h"
#include <nlohmann/json.hpp>

using engine::Fields;
using engine::Log;

// Lists of flags from the scene data: std::vector<bool> hands out proxies, not bool&, so the
// general list reader cannot fill it.
template <>
struct engine::FieldReader<std::vector<bool>> {
    static void read(const nlohmann::json& v, std::vector<bool>& out, LoadContext& ctx) {
        if (!v.is_array()) { ctx.error("expected a list, got " + JsonKind(v)); return; }
        out.clear();
        for (const nlohmann::json& item : v) {
            bool flag = false;
            ReadField(item, flag, ctx);
            out.push_back(flag);
        }
    }
};

void ItemPlayer_SC::Describe(Fields<ItemPlayer_SC>& f) {
    SingletonItemPlayer_SC::Describe(f);
    f.field("difficultyHight", &ItemPlayer_SC::difficultyHight)
        .field("totalItemForWord", &ItemPlayer_SC::totalItemForWord)
        .field("initGame", &ItemPlayer_SC::initGame)
        .field("boolItemDifficultyNormal", &ItemPlayer_SC::boolItemDifficultyNormal)
        .field("boolItemDifficultyHight", &ItemPlayer_SC::boolItemDifficultyHight)
        .field("currentLevel", &ItemPlayer_SC::currentLevel)
        .field("startGame", &ItemPlayer_SC::startGame)
        .field("startAnimation", &ItemPlayer_SC::startAnimation)
        .operation("GetItem", &ItemPlayer_SC::GetItem)
        .operation("ResetVariable", &ItemPlayer_SC::ResetVariable)
        .operation("SaveItemPlayer", &ItemPlayer_SC::SaveItemPlayer)
        .operation("LoadItemPlayer", &ItemPlayer_SC::LoadItemPlayer)
        .operation("CheckSaveGame", &ItemPlayer_SC::CheckSaveGame)
        .operation("CheckWord", &ItemPlayer_SC::CheckWord)
        .operation("StartGame", &ItemPlayer_SC::StartGame);
}

void ItemPlayer_SC::Start() {
    CheckSaveGame();
    Invoke("StartGame", 1);
}

void ItemPlayer_SC::StartGame() { initGame = true; }

void ItemPlayer_SC::CheckSaveGame() {
    if (!engine::Files::Exists(SaveSystem_SC::SavePath())) {
        Log::Info("NOSAVE");
        for (int i = 0; i < totalItemForWord; ++i) {
            boolItemDifficultyNormal.push_back(SaveSystem_SC::IsFirstLevelEntry(i));
            boolItemDifficultyHight.push_back(false);
        }
        SaveSystem_SC::SaveItem(this, boolItemDifficultyNormal, boolItemDifficultyHight);
        return;
    }
    if (startGame) return;
    Log::Info("SAVE");
    LoadItemPlayer();
    startGame = true;
}

void ItemPlayer_SC::LoadItemPlayer() {
    std::optional<SaveItemn_SC> record = SaveSystem_SC::LoadSave();
    // Gone since it was found: play on with a new record rather than with no levels at all.
    if (!record) record = SaveSystem_SC::NewRecord();
    for (bool flag : record->boolItemDifficultyNormalSave) boolItemDifficultyNormal.push_back(flag);
    for (bool flag : record->boolItemDifficultyHightSave) boolItemDifficultyHight.push_back(flag);
}

void ItemPlayer_SC::SaveItemPlayer() { SaveSystem_SC::SaveItem(this, boolItemDifficultyNormal, boolItemDifficultyHight); }

void ItemPlayer_SC::CheckWord() {
    DataReader_SC* reader = DataReader_SC::Instance();
    if (!reader) return;
    int w = reader->getSelectedWorld();
    if (w >= 1 && w <= 5) currentLevel = (w - 1) * 9;
}

void ItemPlayer_SC::GetItem(int indexObjectPlayer) {
    CheckWord();
    // Another level number would mark a level of a neighbouring world.
    if (indexObjectPlayer < 1 || indexObjectPlayer > 9) {
        Log::Error("ItemPlayer_SC.GetItem: level " + std::to_string(indexObjectPlayer) + " is not 1 to 9; nothing recorded");
        return;
    }
    const int entryIndex = indexObjectPlayer - 1 + currentLevel;
    if (entryIndex < 0 || entryIndex >= static_cast<int>(SaveItemn_SC::kEntryCount)) {
        Log::Error("ItemPlayer_SC.GetItem: entry " + std::to_string(entryIndex) + " is not 0 to 44; nothing recorded");
        return;
    }
    const std::size_t entry = static_cast<std::size_t>(entryIndex);
    std::vector<bool>& list = difficultyHight ? boolItemDifficultyHight : boolItemDifficultyNormal;
    // A list made short (totalItemForWord below 45) gets the missing levels as a new record has them.
    if (list.size() < SaveItemn_SC::kEntryCount) list = SaveItemn_SC::FirstEntries(list, !difficultyHight);
    if (list[entry]) return;
    list[entry] = true;
    SaveSystem_SC::SaveItem(this, boolItemDifficultyNormal, boolItemDifficultyHight);
}

void ItemPlayer_SC::ResetVariable() {
    // Every entry of both lists: with totalItemForWord at 45 that is entries 0..44, and
    // another value neither walks past the end of a loaded list nor leaves flags set.
    std::fill(boolItemDifficultyNormal.begin(), boolItemDifficultyNormal.end(), false);
    std::fill(boolItemDifficultyHight.begin(), boolItemDifficultyHight.end(), false);
}
