#pragma once
// The player's levels as the maker's screens share them: read from MyLevels.txt once the
// screens first need them, and written whole after every change, so nothing is lost. The
// verdicts found this run are kept beside them by level (a level's verdict depends only on
// the level), so the list shows them without a second search; one level is searched at a
// time, the last asked.
#include "autoplay/LevelVerdict.h"
#include "progress/MyLevels.h"
#include <optional>

class PlayerLevels {
public:
    static MyLevels& List();
    // Writes the list (false after an error line).
    static bool Save();
    // The level's verdict when known (judged without a search, or found this run).
    static const LevelVerdict* KnownVerdict(const LevelDraft& level);
    // Asks the engine's verdict source for the level's verdict, unless it is known or asked;
    // false when there is no source to ask.
    static bool Judge(const LevelDraft& level);
    // Keeps the verdict the source found, if any (called every frame by the screens).
    static void Poll();
    // Whether this level's, or any level's, search is under way.
    static bool Judging(const LevelDraft& level);
    static bool Judging();
};
