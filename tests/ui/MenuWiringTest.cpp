// The menu scene's buttons as the scene binds them: every one plays the tap sound first,
// and each level button selects its own level before it starts the shown world.
#include "MenuScreen.h"
#include "audio/Sc_SoundManager.h"
#include "platform/ui/Button.h"
#include <gtest/gtest.h>

using namespace engine;

TEST(MenuWiring, EveryButtonTapsAndEachLevelButtonPicksItsLevel) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    int buttons = 0;
    for (auto& o : w.scenes().objects()) {
        auto* b = o->GetComponent<Button>();
        if (!b) continue;
        ++buttons;
        const auto& calls = b->onClick();
        ASSERT_FALSE(calls.empty()) << o->path();
        EXPECT_EQ(calls.front().component + "." + calls.front().operation, "UiMenu_SC.ButtonPress") << o->path();
    }
    EXPECT_GE(buttons, 20);
    for (int level = 1; level <= 9; ++level) {
        const std::string path = "Canvas/PanelWord/Levels/Level" + std::to_string(level);
        auto* b = menu::Get<Button>(path);
        ASSERT_TRUE(b) << path;
        const auto& calls = b->onClick();
        ASSERT_EQ(calls.size(), 3u) << path;
        EXPECT_EQ(calls[1].operation, "LevelSelected") << path;
        EXPECT_EQ(calls[1].arg.i, level) << path;
        EXPECT_EQ(calls[2].operation, "SetWord") << path;
    }
}

// The quit button asks first, in a card of its own: "no" keeps the game, "yes" quits. By
// taps, at the three screen shapes' reference layout.
TEST(MenuWiring, TheQuitButtonAsksBeforeItQuits) {
    const Vec2 kQuitYes{530, 280}, kQuitNo{750, 280};
    struct Case {
        const char* name;
        std::vector<menu::Tap> taps;
        bool asking, quits;
    };
    const Case cases[] = {
        {"the quit button", {{1.5, menu::kQuit}}, true, false},
        {"then no", {{1.5, menu::kQuit}, {2.0, kQuitNo}}, false, false},
        {"then yes", {{1.5, menu::kQuit}, {2.0, kQuitYes}}, true, true},
        {"a tap beside the card does nothing", {{1.5, menu::kQuit}, {2.0, menu::kMute}}, true, false},
    };
    for (const Case& c : cases) {
        TestWorld w({.extraArgs = {"--replay", menu::ReplayFile(c.taps)}});
        ASSERT_TRUE(w.started()) << c.name;
        // A quit stops the clock: step by frames, not to a time.
        w.seconds(c.taps.back().time + 0.2);
        EXPECT_EQ(menu::Shown("Canvas/PanelQuit"), c.asking) << c.name;
        EXPECT_EQ(w.engine().quitRequested(), c.quits) << c.name;
        EXPECT_TRUE(Sc_SoundManager::Instance() && !Sc_SoundManager::Instance()->GetIsMute()) << c.name << ": mute untouched";
    }
}
