// The world and level selection screen driven by taps from a replay file: stepping through
// the worlds with the arrows hiding at the ends, the level buttons that the progress file
// opens (a won level's own and the one after it), the mark on the level to play next, the
// closed buttons' lock and their answer to a tap, and choosing a world or a level, which
// loads the game scene two real seconds later.
#include "MenuScreen.h"
#include "audio/Sc_SoundManager.h"
#include "level/DataReader_SC.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/NrbfWriter.h"
#include "progress/SaveSystem_SC.h"
#include "platform/ui/RectTransform.h"
#include "ui/LevelButtonLook_SC.h"
#include "ui/SetLevelUi_SC.h"
#include "ui/UiMenu_SC.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <gtest/gtest.h>
#include <set>

using namespace engine;
using menu::Get;
using menu::Contrast;
using menu::Luminance;
using menu::Shown;

namespace {

const std::string kPanel = "Canvas/PanelWord";

std::string LevelPath(int level) { return kPanel + "/Levels/Level" + std::to_string(level); }

// Which level buttons of the shown world can be pressed, and which are drawn at alpha 1.
struct Levels {
    std::set<int> open, opaque;
    bool operator==(const Levels&) const = default;
};

Levels Read() {
    Levels l;
    for (int level = 1; level <= 9; ++level) {
        if (Get<Button>(LevelPath(level))->interactable()) l.open.insert(level);
        if (Get<Image>(LevelPath(level))->color().a == 1.0f) l.opaque.insert(level);
        else EXPECT_EQ(Get<Image>(LevelPath(level))->color().a, 0.5f) << "level " << level;
    }
    return l;
}

std::string Named(const Sprite* s) { return s ? s->name() : "none"; }

// The levels that a progress file opens: each won level and the one after it.
std::set<int> Opened(const std::set<int>& won) {
    std::set<int> open = won;
    for (int l : won)
        if (l < 9) open.insert(l + 1);
    return open;
}

bool SoundPlaying(const std::string& name) {
    for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
        if (s.Name == name) return s.Source && s.Source->isPlaying();
    return false;
}


// A closed level button on screen: its number's ink (the darkest pixel round the middle) and
// its face beside the number.
struct Face {
    Color ink, face;
};
Face ReadFace(const menu::Shot& shot, int level) {
    const Vec2 c = menu::LevelButton(level);
    Face f{{1, 1, 1, 1}, shot.at(c + Vec2{-32, 0})};
    for (int dy = -18; dy <= 18; ++dy)
        for (int dx = -14; dx <= 14; ++dx) {
            const Color p = shot.at(c + Vec2{static_cast<float>(dx), static_cast<float>(dy)});
            if (Luminance(p) < Luminance(f.ink)) f.ink = p;
        }
    return f;
}

}  // namespace

TEST(WorldSelection, StepsThroughTheWorldsAndStartsTheChosenOne) {
    using menu::Tap;
    std::vector<Tap> taps = {{1.5, menu::kPlayAtStart}};
    for (int i = 0; i < 4; ++i) taps.push_back({2.0 + 0.5 * i, menu::kWorldRight});
    for (int i = 0; i < 4; ++i) taps.push_back({4.0 + 0.5 * i, menu::kWorldLeft});
    taps.push_back({6.0, menu::kWorldRight});
    taps.push_back({6.5, menu::kWorldCenter});
    TestWorld w({.extraArgs = {"--replay", menu::ReplayFile(taps)}});
    ASSERT_TRUE(w.started());

    menu::StepTo(w, 1.8);
    ASSERT_TRUE(Shown(kPanel)) << "the play button opens the world panel";
    EXPECT_FALSE(Shown("Canvas/PanelHome"));
    EXPECT_FALSE(Shown("MenuPenguin"));
    auto* screen = Get<SetLevelUi_SC>(kPanel);
    struct Step {
        double time;
        int world;
        bool left, right;
    };
    const Step steps[] = {{1.8, 1, false, true}, {2.3, 2, true, true}, {2.8, 3, true, true}, {3.3, 4, true, true},
                          {3.8, 5, true, false}, {4.3, 4, true, true}, {4.8, 3, true, true}, {5.3, 2, true, true},
                          {5.8, 1, false, true}};
    const Levels onlyFirst{{1, 2}, {1, 2}};  // a new record holds the first level as collected
    for (const Step& s : steps) {
        w.clearLog();
        menu::StepTo(w, s.time);
        const std::string at = "at " + std::to_string(s.time) + " s";
        EXPECT_EQ(screen->currentWord, s.world) << at;
        EXPECT_EQ(screen->currentLevel, (s.world - 1) * 9) << at;
        EXPECT_EQ(Shown(kPanel + "/ButtonLeft"), s.left) << at;
        EXPECT_EQ(Shown(kPanel + "/ButtonRight"), s.right) << at;
        EXPECT_EQ(Named(Get<Image>(kPanel + "/ButtonCenter")->sprite()), "world_w" + std::to_string(s.world)) << at;
        EXPECT_EQ(Get<Text>(kPanel + "/ButtonCenter/WorldName")->text(), WorldTitle_SC::NameOf(s.world)) << at << ": the name on its picture";
        EXPECT_EQ(Named(Get<Image>(kPanel)->sprite()), "menu_w" + std::to_string(s.world)) << at;
        EXPECT_TRUE(Read() == onlyFirst) << at << ": a new record opens level 1 and the one after it";
        if (s.time > 2) { EXPECT_EQ(w.count("True"), 1) << at << ": the first level's flag, once per refresh"; }    }

    // World 2 chosen at 6.5 s; the wait is in real seconds, so a slower game clock does not
    // stretch it.
    menu::StepTo(w, 6.62);
    EXPECT_TRUE(Shown("Canvas/BlockTouchPanel")) << "touches are blocked during the wait";
    EXPECT_TRUE(Get<ClipPlayer>(kPanel + "/ButtonCenter")->isPlaying());
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedWorld(), 2);
    const double chosen = Time::realtime();
    Time::setTimeScale(0.25f);
    ASSERT_TRUE(w.until([] { return Scenes::ActiveName() != "MainMenu"; }, 3));
    Time::setTimeScale(1);
    EXPECT_NEAR(Time::realtime() - chosen, 2.0, 0.2);
    EXPECT_EQ(w.scenes().activeSceneIndex(), 1);
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedWorld(), 2);
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 1);
    for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
        if (s.Name == "StartMenu") { EXPECT_FALSE(s.Source->isPlaying()) << "the menu music stops with the menu"; }
}

TEST(WorldSelection, LevelButtonsFollowTheProgressFile) {
    // The fixture: levels 1-4 of worlds 1 and 2 and the first level of the others at normal
    // difficulty; the hard list's last entry, which the screen never reads.
    const std::string fixture = std::string(PENGUIN_SOURCE_DIR) + "/tests/fixtures/progress/peer-progress.Save";
    struct Case {
        const char* name;
        std::string file;  // "" for none
        bool damaged;      // damaged while the menu runs
        std::vector<std::set<int>> collected;  // per world
    };
    const Case cases[] = {
        {"another program's file", fixture, false, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1}, {1}, {1}}},
        {"a file damaged while the menu runs: what the game holds", fixture, true, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1}, {1}, {1}}},
        {"a new record", "", false, {{1}, {1}, {1}, {1}, {1}}},
    };
    for (const Case& c : cases) {
        const std::string dir = TestWorld::TempDir("progress");
        if (!c.file.empty()) std::filesystem::copy_file(c.file, dir + "/SaveItem.Save");
        {
            TestWorld w({.dataDir = dir});
            ASSERT_TRUE(w.started()) << c.name;
            w.seconds(1.5);
            if (c.damaged) Files::WriteText(SaveSystem_SC::SavePath(), "not a progress file");
            auto* screen = Get<SetLevelUi_SC>(kPanel);
            w.clearLog();
            w.get<UiMenu_SC>()->OpenClosePanelWord(false);
            for (int world = 1; world <= 5; ++world) {
                const std::string at = std::string(c.name) + ", world " + std::to_string(world);
                EXPECT_EQ(screen->currentWord, world) << at;
                const std::set<int>& got = c.collected[static_cast<size_t>(world - 1)];
                EXPECT_TRUE(Read() == (Levels{Opened(got), Opened(got)})) << at;
                EXPECT_EQ(w.count("True"), static_cast<int>(got.size())) << at;
                w.clearLog();
                if (world < 5) screen->SwapWord(true);
            }
            if (c.damaged) {
                ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
                EXPECT_EQ(*Files::ReadBytes(SaveSystem_SC::SavePath()),
                          WriteSaveRecord(SaveItemn_SC::From(holder->boolItemDifficultyNormal, holder->boolItemDifficultyHight)))
                    << "the held progress is written in place of the damaged file";
            }
        }
        std::filesystem::remove_all(dir);
    }
}

TEST(WorldSelection, TheNextLevelIsOpenAndMarkedAndAClosedOneAnswersATap) {
    // Levels 1 to 4 of worlds 1 and 2 won.
    const std::string dir = TestWorld::TempDir("progress");
    std::filesystem::copy_file(std::string(PENGUIN_SOURCE_DIR) + "/tests/fixtures/progress/peer-progress.Save",
                               dir + "/SaveItem.Save");
    using menu::Tap;
    const std::vector<Tap> taps = {{1.5, menu::kPlayAtStart}, {2.0, menu::kWorldRight},
                                   {2.5, menu::LevelButton(7)}, {3.5, menu::LevelButton(5)}};
    TestWorld w({.extraArgs = {"--replay", menu::ReplayFile(taps), "--screenshot", "/dev/null"}, .dataDir = dir});
    ASSERT_TRUE(w.started());
    menu::StepTo(w, 1.8);
    const menu::Shot world1 = menu::TakeShot(w, "world1");
    menu::StepTo(w, 2.3);
    ASSERT_EQ(Get<SetLevelUi_SC>(kPanel)->currentWord, 2);
    const menu::Shot world2 = menu::TakeShot(w, "world2");
    ASSERT_TRUE(world1.ok() && world2.ok());
    for (int level = 1; level <= 9; ++level) {
        const std::string at = "world 2, level " + std::to_string(level);
        const bool open = level <= 5;
        EXPECT_EQ(Get<Button>(LevelPath(level))->interactable(), open) << at;
        EXPECT_EQ(Shown(LevelPath(level) + "/Locked"), !open) << at << ": a closed level shows its lock";
        EXPECT_EQ(Shown(LevelPath(level) + "/Locked/Lock"), !open) << at;
        EXPECT_EQ(Shown(LevelPath(level) + "/Ring"), level == 5) << at << ": only the level to play next is marked";
        if (open) continue;
        // Readable: the number against its own face, and the face covers the world's
        // background (the same in world 1 and world 2).
        const Face face = ReadFace(world2, level);
        const double contrast = Contrast(face.ink, face.face);
        std::cout << at << ": number against its button " << contrast << ":1\n";
        EXPECT_GE(contrast, 3.0) << at;
        EXPECT_LT(menu::Distance(ReadFace(world1, level).face, face.face), 0.02f) << at << ": nothing shows through";
    }

    // The tap on closed level 7 (up at 2.6 s): a shake and the Tap sound, nothing else.
    auto* rect = Get<RectTransform>(LevelPath(7));
    const Vec2 rest = rect->anchoredPosition();
    menu::StepTo(w, 2.65);
    EXPECT_TRUE(Get<LevelButtonLook_SC>(LevelPath(7))->shaking());
    EXPECT_TRUE(SoundPlaying("Tap"));
    menu::StepTo(w, 2.75);
    EXPECT_GT(std::fabs(rect->anchoredPosition().x - rest.x), 1.0f) << "it moves while it shakes";
    EXPECT_EQ(rect->anchoredPosition().y, rest.y);
    menu::StepTo(w, 3.2);
    EXPECT_FALSE(Get<LevelButtonLook_SC>(LevelPath(7))->shaking());
    EXPECT_EQ(rect->anchoredPosition().x, rest.x) << "back in its place";
    EXPECT_FALSE(Shown("Canvas/BlockTouchPanel")) << "a closed level starts nothing";
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 1);

    // The tap on level 5 starts it.
    ASSERT_TRUE(w.until([] { return Scenes::ActiveName() != "MainMenu"; }, 4));
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedWorld(), 2);
    EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 5);
    std::filesystem::remove_all(dir);
}
