// Every control of every screen is reached by the keys: Tab walks the focus over each
// screen's buttons (and a level's blocks and penguin), each exactly once a round, and each
// is drawn with the focus ring around it (read back from the screen's pixels).
#include "MenuScreen.h"
#include "support/LevelGrid.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/UiFocus.h"
#include "maker/LevelEditor_SC.h"
#include "maker/MyLevelsScreen_SC.h"
#include "ui/HelpCard_SC.h"
#include "ui/SettingsCard_SC.h"
#include "ui/UiMenu_SC.h"
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

void Press(TestWorld& w, Key k) {
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k});
    w.frames(2);
    Input::Queue({InputEvent::Kind::KeyUp, 0, {}, k});
    w.frames(2);
}

std::string NameOf(const UiFocus::Target& t) {
    if (Button* b = t.button.get()) return b->object().name();
    if (dynamic_cast<LevelEditor_SC*>(t.source.get())) return "cell";
    return t.id >= 0 ? "block" : "penguin";
}

// Tab once a control and one more: every control once, then the first again; the ring's
// light band shows just outside each.
void WalkAndLook(TestWorld& w, const std::string& screen, const std::multiset<std::string>& expected) {
    SCOPED_TRACE(screen);
    std::multiset<std::string> reached;
    std::string first;
    for (size_t i = 0; i <= expected.size(); ++i) {
        Press(w, Key::Tab);
        auto f = UiFocus::current()->focused();
        ASSERT_TRUE(f);
        const std::string name = NameOf(*f);
        if (i == expected.size()) {
            EXPECT_EQ(name, first) << "a round of Tab comes back to the first control";
            break;
        }
        if (i == 0) first = name;
        // The editor's cells are alike: the ring is looked at round the first one.
        const bool lookedAtOne = name == "cell" && reached.count(name) > 0;
        reached.insert(name);
        std::optional<Rect> ring = FocusRing::shown();
        ASSERT_TRUE(ring) << name;
        if (lookedAtOne) continue;
        menu::Shot shot = menu::TakeShot(w, "focus");
        ASSERT_TRUE(shot.ok());
        Vec2 left{ring->min.x - 2, ring->center().y}, top{ring->center().x, ring->max().y + 2};
        EXPECT_LT(menu::Distance(shot.at(left), FocusRing::kLight), 0.12f) << name << " left of it";
        EXPECT_LT(menu::Distance(shot.at(top), FocusRing::kLight), 0.12f) << name << " above it";
    }
    EXPECT_EQ(reached, expected);
}

std::multiset<std::string> EditorControls() {
    std::multiset<std::string> controls = {"ButtonBack", "Look1", "Look2", "Look3", "Look4", "Look5", "ToolBlock", "ToolPenguin",
                                           "ToolGoal", "ToolEraser", "P_Square", "P_Rectangle", "P_TriangleLeft", "P_TriangleRight",
                                           "P_SmallTrapUpLeft", "P_SmallTrapUpRight", "P_BigTrapUpLeft", "P_BigTrapUpRight"};
    for (int cell = 0; cell < LevelDraft::kCells; ++cell) controls.insert("cell");
    return controls;
}

}  // namespace

TEST(FocusWalk, EveryMenuScreensControlsAreReachedAndShowTheRing) {
    TestWorld w({.extraArgs = {"--screenshot", "/dev/null"}});  // a device to read the screen from
    ASSERT_TRUE(w.started());
    w.seconds(5);  // the first start's intro: the play button has come to rest
    UiMenu_SC* m = w.get<UiMenu_SC>();
    ASSERT_NE(m, nullptr);
    WalkAndLook(w, "home", {"ButtonPlay", "ButtonMake", "ButtonInfo", "ButtonDelete", "ButtonSettings", "ButtonMute", "ButtonQuit", "ButtonLanguage"});
    struct Card {
        const char* name;
        std::function<void(bool close)> open;
        std::multiset<std::string> controls;
    };
    SettingsCard_SC* settings = w.get<SettingsCard_SC>();
    HelpCard_SC* keys = w.get<HelpCard_SC>();
    MyLevelsScreen_SC* mine = w.get<MyLevelsScreen_SC>();
    LevelEditor_SC* editor = w.get<LevelEditor_SC>();
    ASSERT_TRUE(settings && keys && mine && editor);
    const Card cards[] = {
        {"the info card", [m](bool close) { m->OpenInfo(close); }, {"ButtonClose"}},
        {"the delete card", [m](bool close) { m->OpenPanelDeleteSaveGame(close); }, {"ButtonYes", "ButtonNo"}},
        {"the quit card", [m](bool close) { m->OpenPanelQuit(close); }, {"ButtonYes", "ButtonNo"}},
        {"the card of the keys", [keys](bool close) { keys->Open(close); }, {"ButtonClose"}},
        {"the settings card", [settings](bool close) { settings->Open(close); },
         {"Language", "Scanning", "Pace", "Motion", "Preview", "Speed", "ButtonClose"}},
        {"the world panel", [m](bool close) { m->OpenClosePanelWord(close); m->OpenClosePanelHome(!close); },
         {"ButtonHome", "ButtonCenter", "ButtonRight", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8",
          "Level9"}},
        // With no level of the player's yet: only what needs none.
        {"my levels", [mine](bool close) { mine->Open(close); }, {"ButtonNew", "ButtonAddCode", "ButtonClose"}},
        // A new level: no penguin to try, nothing to undo or share, no block to take away;
        // the grid's 48 cells.
        {"the editor", [mine, editor](bool close) { close ? editor->Close(), mine->Open(true) : mine->NewLevel(); }, EditorControls()},
    };
    for (const Card& c : cards) {
        c.open(false);
        w.seconds(2);  // a sliding panel has come in
        WalkAndLook(w, c.name, c.controls);
        c.open(true);
        w.seconds(2);
    }
}

TEST(FocusWalk, ALevelsBlocksPenguinAndButtonsAreReachedAndShowTheRing) {
    // A long walk on a flat floor with two blocks to place: the run lasts while the walk looks.
    const std::string flat = LevelTextOf({"........", "........", "........", "........", "P......G", "########"}, "#,P_Square,P_Square,");
    TestWorld w({.worlds = {{1, flat}}, .world = 1, .level = 1, .extraArgs = {"--screenshot", "/dev/null"}});
    ASSERT_TRUE(w.started());
    w.seconds(5);  // the curtain has opened
    WalkAndLook(w, "the level", {"block", "block", "penguin", "ButtonHome", "ButtonMute", "ButtonRestart"});
    Press(w, Key::Question);
    ASSERT_TRUE(w.get<HelpCard_SC>()->shown());
    WalkAndLook(w, "the card of the keys", {"ButtonClose"});
    Press(w, Key::Escape);
    EXPECT_FALSE(w.get<HelpCard_SC>()->shown());
    EXPECT_EQ(w.scenes().activeSceneIndex(), 1) << "Escape closed the card, not the level";
    Press(w, Key::Space);  // the run: the board offers nothing, fast-forward comes
    w.seconds(0.5);
    WalkAndLook(w, "the run", {"ButtonHome", "ButtonMute", "ButtonRestart", "ButtonFast"});
}

TEST(FocusWalk, TheEndingsButtonsAreReachedAndShowTheRing) {
    TestWorld w({.world = 1, .level = 10, .extraArgs = {"--screenshot", "/dev/null"}});
    ASSERT_TRUE(w.started());
    w.seconds(6);  // the ending picture has slid in
    WalkAndLook(w, "the ending", {"ButtonHome", "ButtonMute", "ButtonNextWorld"});
}
