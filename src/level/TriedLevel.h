#pragma once
// A level of the player's own being tried in the game scene ("Try it" in the editor): the
// game plays its text as level 1 of its look's world, its hint and par come from the win
// the editor's search found (the hint button comes after two failed attempts, as anywhere),
// and nothing of it reaches the player's progress (no item, no stars). The menu scene ends
// the try when it opens again, and the editor comes back with the level and whether it was
// won.
#include "level/EditHistory.h"
#include "level/LevelDraft.h"
#include "level/LevelSolution.h"
#include <optional>
#include <string>

class TriedLevel {
public:
    struct State {
        std::optional<LevelDraft> level;
        std::optional<LevelSolution> solution;
        std::string text;  // the level's text, as DataReader_SC hands it out
        int mine = -1;     // its place in the player's list
        int priorWorld = 1, priorLevel = 1;  // the player's selection before the try
        bool priorStoryStarted = false;      // whether the run had shown a world's start
        std::optional<EditHistory> history;  // the editor's undo and redo, back with it
        int tool = 0;                        // the editor's chosen tool
        bool won = false;
    };

    // `s.level` and `s.mine` say what is tried; the text and the solution's number are set here.
    static void Begin(State s);
    // Whether a try is under way (between Begin and End).
    static bool Active();
    static const State& Current();
    static void Won();
    // The try, ended: what was tried (nullopt when nothing was).
    static std::optional<State> End();
};
