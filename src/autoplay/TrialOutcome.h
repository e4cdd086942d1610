#pragma once
// What one trial of the par search came to, and a copy of the world to play it in.
//
// A trial's world, up to the release of its last block, is its parent's world up to the
// parent's tap: the same scene, the same touches at the same frames. The search plays that
// prefix once and plays each child in a copy of the process (Fork), so a child starts from
// the parent's settled world bit for bit, its bodies' contacts included, where a world
// rebuilt from the blocks' places would settle its contacts anew (a triangle climbed in the
// one is pushed away in the other). Where a process cannot be copied (the browser), the
// search plays each trial whole from the scene's start; so it does where other threads run
// (a copy would keep only this one, and any lock they held), and under AddressSanitizer (a
// copy costs more than it saves there). The pars come out the same, some trials' outcomes
// not: a whole trial also starts from what the trials before it left in the engine (the
// phase of the physics steps, the physics world's pair cache), a copy from its parent's.
#include "autoplay/LevelDriver.h"
#include <optional>
#include <string>
#include <vector>

struct TrialOutcome {
    LevelDriver::Outcome outcome = LevelDriver::Outcome::Broken;
    std::string message;
    float penguinX = 0;
    double seconds = 0;  // game seconds from the scene's start to the outcome
    std::vector<LevelDriver::Landing> landings;
    std::string settledKey;  // the settled state walked from (SettledState), when walked

    static TrialOutcome Of(const LevelDriver& driver, std::string settledKey);
    std::string Write() const;
    static TrialOutcome Read(const std::string& text);

    // Whether the process can be copied: a build that has copies, and one thread running.
    static bool CanFork();
    // Copies the process. In the original: waits for the copy to end and returns what it
    // sent (a copy that dies first sent Broken). In the copy: returns nullopt, and `sendTo`
    // is where the copy's EndCopy sends its outcome; the copy plays on from here.
    static std::optional<TrialOutcome> Fork(int& sendTo);
    [[noreturn]] static void EndCopy(int sendTo, const TrialOutcome& outcome);
};
