#pragma once
// Cuts the five world files into level texts once, in the main menu, and hands out the
// text of the selected level; holds the selected world and level across scene loads.
#include "core/Singleton.h"
#include "platform/scene/Assets.h"
#include <optional>
#include <string>
#include <vector>

class DataReader_SC : public Singleton<DataReader_SC> {
public:
    static void Describe(engine::Fields<DataReader_SC>& f);

    // The level text of the selected level, or nullptr when the world is not 1 to 5 or
    // the level is not in it.
    const std::string* GetLevel() const;
    // The block list of the selected level (the text after its first '#', up to the next),
    // uncut; nullopt when there is no level text or it has no '#'.
    std::optional<std::string> GetLevelObjects() const;
    void SetSelectedLevel(int savedSelLevel) { selectedLevel = savedSelLevel; }
    void SetSelectedWorld(int savedSelWorld) { selectedWorld = savedSelWorld; }
    int getSelectedLevel() const { return selectedLevel; }
    int getSelectedWorld() const { return selectedWorld; }

    // The level texts of world w (1 to 5), for tests and tools.
    const std::vector<std::string>* worldLevels(int w) const;

protected:
    void Start() override;

private:
    bool SeparateLevels();

    std::vector<engine::TextAsset*> levelsCsv;
    std::vector<std::string> worldOne, worldTwo, worldThree, worldFour, worldFive;
    int selectedLevel = 0;
    int selectedWorld = 0;
    char levelSeparator = '/';
    char objectSeparator = '#';
};
