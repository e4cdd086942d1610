// Deleting the progress from the main menu, by taps: the waiting panel at once, the
// confirmation after three seconds, everything gone one second later; the file and every
// flag gone, the stars' records too; the selection screen back to the first levels; and
// what the next win writes.
#include "MenuScreen.h"
#include "level/DataReader_SC.h"
#include "platform/base/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCamera.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/LevelRecords.h"
#include "progress/SaveSystem_SC.h"
#include "ui/SetLevelUi_SC.h"
#include "ui/UiMenu_SC.h"
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using menu::Get;
using menu::Shown;

namespace {
int CountTrue(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }
}  // namespace

TEST(DeleteProgress, WaitingPanelThenConfirmationThenNothingLeft) {
    const double yes = 2.0;
    TestWorld w({.extraArgs = {"--screenshot", "/dev/null", "--replay",
                               menu::ReplayFile({{1.5, menu::kDelete}, {yes, menu::kDeleteYes}, {9.0, menu::kPlayAtStart}})}});
    ASSERT_TRUE(w.started());
    menu::StepTo(w, 1.9);
    ASSERT_TRUE(Shown("Canvas/PanelDeleteSave")) << "the delete button asks first";
    ASSERT_TRUE(Files::Exists(SaveSystem_SC::SavePath()));
    std::ofstream(LevelRecords::Path()) << "level-records 1\n1 1 1\n";
    menu::Shot asking = menu::TakeShot(w, "asking");

    struct Moment {
        double after;  // seconds after the tap on "yes"
        bool loading, confirmation, question;
    };
    // The question, answered, goes at once.
    const Moment moments[] = {{0.2, true, false, false}, {2.9, true, false, false}, {3.2, true, true, false},
                              {4.0, true, true, false}, {4.3, false, false, false}};
    for (const Moment& m : moments) {
        menu::StepTo(w, yes + m.after);
        const std::string at = std::to_string(m.after) + " s after yes";
        EXPECT_EQ(Shown("Canvas/LoadingPanel"), m.loading) << at;
        EXPECT_EQ(Shown("Canvas/ConfirmationImage"), m.confirmation) << at;
        EXPECT_EQ(Shown("Canvas/PanelDeleteSave"), m.question) << at;
        if (m.after == 0.2) {
            EXPECT_FALSE(Files::Exists(SaveSystem_SC::SavePath())) << "the file goes at once";
            EXPECT_FALSE(Files::Exists(LevelRecords::Path())) << "the stars go with the progress";
            menu::Shot waiting = menu::TakeShot(w, "waiting");
            ASSERT_TRUE(asking.ok() && waiting.ok());
            EXPECT_LT(waiting.brightness(), 0.75 * asking.brightness()) << "the waiting panel darkens the screen";
        }
    }
    ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
    EXPECT_EQ(holder->boolItemDifficultyNormal.size(), 45u);
    EXPECT_EQ(CountTrue(holder->boolItemDifficultyNormal) + CountTrue(holder->boolItemDifficultyHight), 0) << "all 90 flags";

    // The selection screen, opened at 9 s: level 1 of each world, nothing logged as collected.
    w.clearLog();
    menu::StepTo(w, 9.3);
    ASSERT_TRUE(Shown("Canvas/PanelWord"));
    for (int world = 1; world <= 5; ++world) {
        for (int level = 1; level <= 9; ++level)
            EXPECT_EQ(Get<Button>("Canvas/PanelWord/Levels/Level" + std::to_string(level))->interactable(), level == 1)
                << "world " << world << ", level " << level;
        if (world < 5) w.get<SetLevelUi_SC>()->SwapWord(true);
    }
    EXPECT_EQ(w.count("True"), 0);
}

TEST(DeleteProgress, TheNextWinWritesOnlyItsOwnEntry) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(1.5);
    w.get<UiMenu_SC>()->DeleteSaveGame();
    ASSERT_FALSE(Files::Exists(SaveSystem_SC::SavePath()));
    DataReader_SC::Instance()->SetSelectedWorld(2);
    ItemPlayer_SC::Instance()->GetItem(3);
    auto record = SaveSystem_SC::LoadSave();
    ASSERT_TRUE(record.has_value());
    std::vector<bool> want(45, false);
    want[11] = true;
    EXPECT_EQ(record->boolItemDifficultyNormalSave, want);
    EXPECT_EQ(record->boolItemDifficultyHightSave, std::vector<bool>(45, false));
}

TEST(DeleteProgress, WithNoFileTheSequenceStillRuns) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(1.5);
    ASSERT_TRUE(Files::Delete(SaveSystem_SC::SavePath()));
    ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
    auto* menuBehaviour = w.get<UiMenu_SC>();
    menuBehaviour->OpenPanelDeleteSaveGame(false);
    menuBehaviour->DeleteSaveGame();
    EXPECT_EQ(CountTrue(holder->boolItemDifficultyNormal), 5) << "the lists in memory stay as they are";
    w.seconds(3.1);
    EXPECT_TRUE(Shown("Canvas/ConfirmationImage"));
    w.seconds(1);
    EXPECT_FALSE(Shown("Canvas/LoadingPanel") || Shown("Canvas/PanelDeleteSave") || Shown("Canvas/ConfirmationImage"));
}

// A file that cannot be removed: the waiting panel closes at once, no confirmation ever
// shows, one error line says so, and the flags and the file stay.
TEST(DeleteProgress, AFailedDeleteShowsTheFailureAndKeepsTheProgress) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(1.5);
    ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
    auto* menuBehaviour = w.get<UiMenu_SC>();
    menuBehaviour->OpenPanelDeleteSaveGame(false);
    w.clearLog();
    Files::SetDeleteHook([](const std::string&) { return false; });
    menuBehaviour->DeleteSaveGame();
    Files::SetDeleteHook(nullptr);
    EXPECT_FALSE(Shown("Canvas/LoadingPanel"));
    EXPECT_TRUE(Files::Exists(SaveSystem_SC::SavePath()));
    EXPECT_EQ(CountTrue(holder->boolItemDifficultyNormal), 5);
    ASSERT_EQ(w.errors().size(), 1u);
    EXPECT_NE(w.errors()[0].find(SaveSystem_SC::SavePath()), std::string::npos) << w.errors()[0];
    for (int i = 0; i < 10; ++i) {
        w.seconds(0.5);
        EXPECT_FALSE(Shown("Canvas/ConfirmationImage") || Shown("Canvas/LoadingPanel")) << i;
    }
}

namespace {
// Takes two opposite corners and sorts each axis, so the first point is the lower left whichever
// way the corners run. The path must exist, as the component is used unchecked.
std::pair<Vec2, Vec2> ScreenRect(const std::string& path) {
    auto c = Get<RectTransform>(path)->worldCorners();
    return {{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)}, {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}};
}
bool Overlap(std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b) {
    // Strict comparisons let rectangles touch: spans 0 to 10 and 10 to 20 do not overlap, as 10 <
    // 10 fails.
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
}
}  // namespace

// A tap on PLAY while "Deleting..." shows ends the wait and opens the world panel: the
// deletion is done by then, and the wait takes no touch.
TEST(DeleteProgress, ATapOnPlayDuringTheWaitPlays) {
    TestWorld w({.extraArgs = {"--replay", menu::ReplayFile({{1.5, menu::kDelete}, {2.0, menu::kDeleteYes},
                                                             {2.6, menu::kPlayAtStart}})}});
    ASSERT_TRUE(w.started());
    menu::StepTo(w, 2.5);
    ASSERT_TRUE(Shown("Canvas/LoadingPanel"));
    EXPECT_FALSE(Files::Exists(SaveSystem_SC::SavePath()));
    menu::StepTo(w, 2.8);
    EXPECT_TRUE(Shown("Canvas/PanelWord")) << "the tap reached PLAY";
    EXPECT_FALSE(Shown("Canvas/LoadingPanel") || Shown("Canvas/ConfirmationImage") || Shown("Canvas/PanelDeleteSave"));
}

// While the progress is deleted the spinner and its words stay on screen, clear of each
// other and of the confirmation mark that follows them, on every shape.
TEST(DeleteProgress, TheWaitingSpinnerAndWordsStayClearOfTheMark) {
    for (const char* size : {"1280x720", "2340x1080", "1024x768"}) {
        SCOPED_TRACE(size);
        TestWorld w({.extraArgs = {"--size", size}});
        ASSERT_TRUE(w.started());
        w.seconds(1.5);
        auto* menuUi = w.get<UiMenu_SC>();
        menuUi->OpenPanelDeleteSaveGame(false);
        menuUi->DeleteSaveGame();
        w.frames(2);
        ASSERT_TRUE(Shown("Canvas/LoadingPanel"));
        const Vec2 screen = engine::UiCamera::ScreenSize();
        for (const char* waiting : {"Canvas/LoadingPanel/Spinner", "Canvas/LoadingPanel/Wait"}) {
            auto r = ScreenRect(waiting);
            EXPECT_GE(r.first.x, 0) << waiting;
            EXPECT_GE(r.first.y, 0) << waiting;
            EXPECT_LE(r.second.x, screen.x) << waiting;
            EXPECT_LE(r.second.y, screen.y) << waiting;
            EXPECT_FALSE(Overlap(r, ScreenRect("Canvas/ConfirmationImage"))) << waiting << " under the mark";
        }
        EXPECT_FALSE(Overlap(ScreenRect("Canvas/LoadingPanel/Spinner"), ScreenRect("Canvas/LoadingPanel/Wait")));
    }
}
