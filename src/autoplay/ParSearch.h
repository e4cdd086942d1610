#pragma once
// penguin --par W L: the fewest blocks of a level's block list that win it, found by playing
// placements in the real game headless, breadth first by the number of blocks. A released
// block drops down its column, so only the column and the landing order are tried, with a
// release cell under an overhang where one exists; configurations that land the same are
// tried once, and a new block must reach the columns the penguin walked before it failed.
// A win counts when it repeats at every phase of the physics steps and no block was shoved
// out of its place by the penguin.
#include "autoplay/LevelDriver.h"
#include "level/LevelSolution.h"
#include "platform/scene/Ref.h"
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class ParSearch {
public:
    ParSearch(int world, std::vector<int> levels, std::ostream& out, int trialLimit = 3000);
    void Frame(engine::Engine& e);
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

    struct Result {
        int level = 0;
        std::optional<LevelSolution> best;  // none: nothing up to the whole block list won
        int trials = 0;
        int fragile = 0;  // placements that won once but not at another phase
        int shoved = 0;   // wins in which the penguin shoved a block out of its place
        double seconds = 0;  // wall-clock time of the search
        bool limitReached = false;
    };
    const std::vector<Result>& results() const { return results_; }

private:
    struct Trial {
        std::vector<BlockPlacement> blocks;
    };
    struct Tried {
        std::vector<BlockPlacement> blocks;
        std::vector<BlockPlacement> landed;  // where each came to rest
        float failX = 0;
    };
    struct Cell {
        int x, y;
        bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
    };
    void startLevel(engine::Engine& e);
    void readLevel();
    void load(engine::Engine& e);
    void record(engine::Engine& e);
    void expand(const Tried& t);
    void nextDepth(engine::Engine& e);
    void finishLevel(engine::Engine& e, std::optional<std::vector<BlockPlacement>> win);

    int world_;
    std::vector<int> levels_;
    size_t levelIndex_ = 0;
    std::ostream& out_;
    int trialLimit_;
    LevelDriver driver_;
    engine::Ref<engine::Object> scenePenguin_;
    bool loading_ = false, running_ = false, levelRead_ = false;
    bool started_ = false, finished_ = false;
    int exitCode_ = 0;

    // The level being searched.
    std::set<Cell> solid_;  // level blocks
    Cell penguin_{0, 0}, goal_{0, 0};
    std::map<std::string, int> kinds_;  // the block list: name -> how many
    int listSize_ = 0;
    int depth_ = 0;
    std::vector<Trial> queue_;
    size_t nextTrial_ = 0;
    std::vector<Tried> frontier_, nextFrontier_;
    std::set<std::string> seen_;
    int trials_ = 0;
    int verified_ = 0;  // repeats of the current win at other phases
    int fragile_ = 0;   // wins that did not repeat
    int shovedWins_ = 0;
    double wallStart_ = 0;
    std::vector<Result> results_;
};
