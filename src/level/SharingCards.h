#pragma once
// The two cards of sharing, opened from the maker's buttons: "Share" shows a level's code
// (and copies it), "Add a code" takes one in, typed or pasted. The cards search the level
// they take in, so they live above every folder of the game (in app, beside the search);
// the screens below them open them through these calls, which the game fills in once, when
// it registers its types. Before that (or in a build without them) a call logs one error.
#include "level/LevelDraft.h"
#include <functional>

class SharingCards {
public:
    // A card over the screen with the level's code and a button that copies it.
    static void Share(const LevelDraft& level);
    // A card to type or paste a code in; `added` is called with each level it adds to the
    // player's levels (already saved), so the screen under it can show it.
    static void AddCode(std::function<void(const LevelDraft&)> added = {});

    struct Hooks {
        void (*share)(const LevelDraft&) = nullptr;
        void (*addCode)(std::function<void(const LevelDraft&)>) = nullptr;
    };
    static void Set(const Hooks& hooks);
};
