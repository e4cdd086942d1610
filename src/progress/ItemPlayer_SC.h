#pragma once
// The progress holder: which levels' goal items have been collected, per difficulty, for
// the whole run. Loads the progress file before its first frame (or creates the progress
// and writes a first file) and rewrites the file whenever a flag turns true.
#include <vector>

#include "core/SingletonItemPlayer_SC.h"

class ItemPlayer_SC : public SingletonItemPlayer_SC<ItemPlayer_SC> {
public:
    static void Describe(engine::Fields<ItemPlayer_SC>& f);

    // Records the goal item of level indexObjectPlayer (1 to 9) of the selected world.
    void GetItem(int indexObjectPlayer);
    // Clears every flag, the first levels' included; writes nothing.
    void ResetVariable();
    void SaveItemPlayer();
    // Appends the stored lists to the holder's lists.
    void LoadItemPlayer();

    int getCurrentLevel() const { return currentLevel; }
    bool isLoadedFromFile() const { return startGame; }

    bool difficultyHight = false;
    bool initGame = false;
    std::vector<bool> boolItemDifficultyNormal;
    std::vector<bool> boolItemDifficultyHight;
    bool startAnimation = false;
    // The next load of the game scene opens straight on the level, with no story picture
    // (set by a restart during a walk; the load clears it).
    bool openOnLevel = false;

protected:
    void Start() override;

private:
    void CheckSaveGame();
    void CheckWord();
    void StartGame();

    // 45: one entry per level of the five worlds.
    int totalItemForWord = 45;
    int currentLevel = 0;
    bool startGame = false;
};
