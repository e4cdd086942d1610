#pragma once
// The verdict of a level of the player's own: the par search run on it in a headless game
// of its own, made on the calling thread under a context of its own (so it may run beside
// the drawn game, which it shares nothing with), from a copy of the world files with the
// level in place.
#include "app/CommandLine.h"
#include "autoplay/LevelVerdict.h"
#include <atomic>

class DraftSearch {
public:
    // `base`: the settings to start from (--worlds, --assets). A raised `stop` ends the
    // search early: the verdict is then Unsearched, as when its game cannot start.
    static LevelVerdict Judge(const LevelDraft& level, const CommandLine& base, const std::atomic<bool>* stop = nullptr);
};
