#pragma once
// penguin --par W L: the fewest blocks of a level's block list that win it, found by playing
// placements in the real game headless, in the order of PlacementTree.
//
// A trial starts from the world its parent stood in at its tap (TrialOutcome::Fork): the
// parent's blocks are placed once for all its children. A trial ends as soon as it is of no
// use: its block goes home (the world is its parent's), the blocks settle as an earlier
// trial's did (SettledState), or the penguin stands still. A win counts when it repeats,
// played whole from the scene's start, at every phase of the physics steps, and no block
// was shoved out of its place.
#include "autoplay/LevelDriver.h"
#include "autoplay/PlacementTree.h"
#include "autoplay/TrialOutcome.h"
#include "level/LevelSolution.h"
#include "platform/scene/Ref.h"
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class ParSearch {
public:
    struct Options {
        int trialLimit = 3000;
        // Go on through the count of par for the other wins of it (the report's spare blocks).
        bool everyWinOfPar = false;
        bool printSolutions = true;
    };
    struct LevelId {
        int world = 0, level = 0;
    };
    ParSearch(int world, std::vector<int> levels, std::ostream& out, int trialLimit = 3000);
    ParSearch(std::vector<LevelId> levels, std::ostream& out, Options options);
    void Frame(engine::Engine& e);
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

    struct Result {
        int world = 0, level = 0;
        std::optional<LevelSolution> best;  // none: nothing up to the whole block list won cleanly
        int trials = 0;
        int fragile = 0;     // placements that won once but not at another phase
        int shoved = 0;      // wins in which the penguin shoved a block out of its place
        double seconds = 0;  // wall-clock time of the search
        bool limitReached = false;
        // The report's view. Without a clean win: the fewest blocks of any win, and why
        // none of them counts.
        std::optional<int> par;
        bool onlyShoved = false, onlyByTiming = false;
        std::vector<std::string> spare;  // panel blocks that no win of par uses, in panel order
    };
    const std::vector<Result>& results() const { return results_; }

private:
    void startLevel(engine::Engine& e);
    void readLevel();
    void load(engine::Engine& e);
    void begin();
    LevelDriver::SearchRules searchRules();
    void playChildren(engine::Engine& e);
    [[noreturn]] void endCopy();
    void record(engine::Engine& e, const TrialOutcome& t);
    void recordCheck(engine::Engine& e, const TrialOutcome& t, bool shoved);
    void recordSearch(engine::Engine& e, const TrialOutcome& t, bool shoved);
    void nextTrial(engine::Engine& e);
    void noteWin(bool shoved, bool fragile);
    bool walkWanted(const LevelDriver& d);
    bool noteWalked(const std::string& key);
    void trace(const TrialOutcome& t) const;
    void finishLevel(engine::Engine& e);

    std::vector<LevelId> levels_;
    size_t levelIndex_ = 0;
    std::ostream& out_;
    Options options_;
    LevelDriver driver_;
    engine::Ref<engine::Object> scenePenguin_;
    bool loading_ = false, running_ = false, levelRead_ = false;
    bool started_ = false, finished_ = false;
    int exitCode_ = 0;

    // The level being searched.
    PlacementTree tree_;
    PlacementTree::Trial trial_;
    bool checking_ = false;  // playing the trial whole, at phase phase_
    int phase_ = 0;
    bool holding_ = false;   // the world of trial_.parent stands ready for its children
    int copySendsTo_ = -1;   // in a copy of the process: where its outcome goes
    std::set<std::string> walked_;
    std::string lastKey_;  // of the trial being walked  // settled states the penguin has walked from, this count
    int walkedCount_ = -1;
    int trials_ = 0;
    int fragile_ = 0;
    int shovedWins_ = 0;
    double wallStart_ = 0;
    std::optional<std::vector<BlockPlacement>> best_;
    std::vector<std::string> needed_;  // blocks of the clean wins of par (as many of a kind as one uses)
    // The first count with a win of any kind, and how its wins fell short.
    int rawCount_ = -1, rawShoved_ = 0, rawFragile_ = 0;
    std::vector<std::string> rawNeeded_;
    std::vector<Result> results_;
};
