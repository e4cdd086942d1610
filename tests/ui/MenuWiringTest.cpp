// The menu scene's buttons as the scene binds them: every one plays the tap sound first,
// and each level button selects its own level before it starts the shown world.
#include "MenuScreen.h"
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
