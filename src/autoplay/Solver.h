#pragma once
// penguin --solve W: plays world W's solutions level by level, from level 1 to the ending,
// through the real input path, one line per level. Driven from the end of every frame.
// With keys or one switch for hands and from the menu, it also picks level 1 in the menu
// by them: the play button, the arrow to the world, the level's button.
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
           double firstLoadWait = 15, Hands hands = Hands::Touch, bool fromMenu = false);
    void Frame(engine::Engine& e);
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

private:
    void end(engine::Engine& e, int code, const std::string& line);
    // The next press on the way to level 1 in the menu.
    void menuStep(engine::Engine& e, double now);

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
    Hands hands_;
    std::vector<std::string> menuPresses_;  // the buttons' paths still to press
    FocusHand hand_;
    double menuNextAt_ = 0;
    std::string scanOn_;  // the button the scan is on, and since when
    double scanSince_ = 0;
    int exitCode_ = 1;
};
