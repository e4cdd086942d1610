#pragma once
// penguin --solve W: plays world W's solutions level by level, from level 1 to the ending,
// through the real input path, one line per level. Driven from the end of every frame.
#include "autoplay/LevelDriver.h"
#include "level/LevelSolution.h"
#include "platform/scene/Ref.h"
#include <ostream>
#include <string>
#include <vector>

class Solver {
public:
    // `firstLoadWait`: game seconds allowed until level 1 shows (long when a person or a
    // replay picks it in the menu).
    Solver(int world, std::vector<LevelSolution> solutions, LevelDriver::Pacing pacing, std::ostream& out,
           double firstLoadWait = 15);
    void Frame(engine::Engine& e);
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

private:
    void end(engine::Engine& e, int code, const std::string& line);

    int world_;
    std::vector<LevelSolution> solutions_;
    LevelDriver::Pacing pacing_;
    std::ostream& out_;
    LevelDriver driver_;
    engine::Ref<engine::Object> scenePenguin_;  // the penguin of the game scene being played
    int playing_ = 0;                           // the level being played, 0 while waiting
    int expected_ = 1;                          // the level that should load next
    double waitingSince_ = 0;
    double firstLoadWait_;
    double endingSince_ = -1;
    bool finished_ = false;
    int exitCode_ = 1;
};
