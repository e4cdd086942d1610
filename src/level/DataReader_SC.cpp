#include "level/DataReader_SC.h"
#include "level/LevelText.h"
#include "level/TriedLevel.h"

using namespace engine;

void DataReader_SC::Describe(Fields<DataReader_SC>& f) {
    Singleton::Describe(f);
    f.field("levelsCsv", &DataReader_SC::levelsCsv)
        .field("worldOne", &DataReader_SC::worldOne)
        .field("worldTwo", &DataReader_SC::worldTwo)
        .field("worldThree", &DataReader_SC::worldThree)
        .field("worldFour", &DataReader_SC::worldFour)
        .field("worldFive", &DataReader_SC::worldFive)
        .field("selectedLevel", &DataReader_SC::selectedLevel)
        .field("selectedWorld", &DataReader_SC::selectedWorld)
        .field("levelSeparator", &DataReader_SC::levelSeparator)
        .field("objectSeparator", &DataReader_SC::objectSeparator)
        .operation("SetSelectedLevel", &DataReader_SC::SetSelectedLevel)
        .operation("SetSelectedWorld", &DataReader_SC::SetSelectedWorld);
}

void DataReader_SC::Start() {
    // Only the menu, which the application opens first, cuts the world files.
    if (Scenes::ActiveName() != "MainMenu") return;
    // After a failed cut the selected world stays as it was.
    if (!SeparateLevels()) return;
    selectedWorld = 1;
}

bool DataReader_SC::SeparateLevels() {
    // Entry k of levelsCsv fills world k + 1, so the order of the list decides the world numbers.
    // Worlds cut before a failure keep their levels: with three entries, worlds 1 to 3 are filled
    // and world 4 is reported.
    std::vector<std::string>* worlds[] = {&worldOne, &worldTwo, &worldThree, &worldFour, &worldFive};
    for (size_t k = 0; k < 5; ++k) {
        if (k >= levelsCsv.size()) {
            Log::Error("DataReader_SC: no world file for world " + std::to_string(k + 1));
            return false;
        }
        // A missing file was reported by name when the scene was read.
        if (!levelsCsv[k]) return false;
        *worlds[k] = LevelText::CutWorld(levelsCsv[k]->text, levelSeparator);
    }
    return true;
}

const std::vector<std::string>* DataReader_SC::worldLevels(int w) const {
    switch (w) {
        case 1: return &worldOne;
        case 2: return &worldTwo;
        case 3: return &worldThree;
        case 4: return &worldFour;
        case 5: return &worldFive;
        default: return nullptr;
    }
}

const std::string* DataReader_SC::GetLevel() const {
    // A level of the player's own being tried stands in for every shipped one.
    if (TriedLevel::Active()) return &TriedLevel::Current().text;
    const auto* levels = worldLevels(selectedWorld);
    if (!levels) return nullptr;
    if (selectedLevel < 1 || static_cast<size_t>(selectedLevel) > levels->size()) return nullptr;
    return &(*levels)[static_cast<size_t>(selectedLevel - 1)];
}

std::optional<std::string> DataReader_SC::GetLevelObjects() const {
    const std::string* level = GetLevel();
    if (!level) return std::nullopt;
    return LevelText::BlockList(*level, objectSeparator);
}
