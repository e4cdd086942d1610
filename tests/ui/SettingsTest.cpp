// The player's settings: the card's rows change the settings file (and never the progress
// file), a new start reads it back and puts it to work; a damaged file is moved aside
// unchanged and the defaults hold; with reduced motion no tween runs longer than a fade,
// from the first start's intro through the world panel into a level's story pictures.
#include "MenuScreen.h"
#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenSystem.h"
#include "platform/ui/UiFocus.h"
#include "progress/PlayerLanguage.h"
#include "progress/PlayerSettings.h"
#include "ui/UiMenu_SC.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A file's bytes; "" when there is none.
std::string Read(const std::string& path) { return engine::Files::ReadText(path).value_or(""); }

void PressRow(const std::string& row) {
    Button* b = menu::Get<Button>("Canvas/PanelSettings/Card/" + row);
    ASSERT_NE(b, nullptr) << row;
    b->Press();
}

constexpr double kFade = 0.3;  // the longest a fade of the interface takes

}  // namespace

TEST(Settings, TheCardsRowsAreStoredAndAStartReadsThemBack) {
    std::string data = TestWorld::TempDir("settings");
    {
        TestWorld w({.dataDir = data});
        ASSERT_TRUE(w.started());
        w.seconds(1);
        const std::string progress = Read(data + "/SaveItem.Save");
        for (const char* row : {"Scanning", "Pace", "Pace", "Motion", "Preview", "Speed"}) PressRow(row);
        EXPECT_EQ(Read(data + "/SaveItem.Save"), progress) << "the progress file never changes for a setting";
        EXPECT_EQ(Read(data + "/Settings.json").rfind("{\n \"version\": 1,", 0), 0u) << Read(data + "/Settings.json");
        EXPECT_EQ(menu::Get<Text>("Canvas/PanelSettings/Card/Pace/Words")->text(), "Scan pace: a step every 3.0 s");
    }
    UiFocus::SetScanPace(0);
    TestWorld again({.dataDir = data});
    ASSERT_TRUE(again.started());
    const PlayerSettings expected{.scanning = true, .scanPace = 3, .reducedMotion = true, .dropPreview = false, .gameSpeed = 0.5f};
    EXPECT_EQ(PlayerSettings::Current(), expected);
    EXPECT_FLOAT_EQ(UiFocus::scanPace(), 3) << "scanning, a step every 3 s";
    EXPECT_TRUE(Tween::reducedMotion());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(again.errors().empty()) << again.errors().front();
}

// The card's first row steps the language as the pill under PLAY does: it is kept, and
// the card's own words, the pill and the scene's words are in it at once (the decimal sign
// too); a new start speaks it.
TEST(Settings, TheLanguageRowSpeaksTheNextLanguageInTheWholeCard) {
    std::string data = TestWorld::TempDir("settings");
    {
        TestWorld w({.extraArgs = {"--system-lang", "en"}, .dataDir = data});
        ASSERT_TRUE(w.started());
        w.seconds(1);
        const std::string progress = Read(data + "/SaveItem.Save");
        PressRow("Language");
        w.frames(1);
        EXPECT_EQ(PlayerLanguage::Current(), "de");
        EXPECT_EQ(menu::Get<Text>("Canvas/PanelSettings/Card/Language/Words")->text(), "Sprache: Deutsch");
        EXPECT_EQ(menu::Get<Text>("Canvas/PanelSettings/Card/Scanning/Words")->text(), "Ein-Tasten-Abtastung: aus");
        EXPECT_EQ(menu::Get<Text>("Canvas/PanelSettings/Card/Pace/Words")->text(), "Abtasttempo: ein Schritt alle 1,5 s");
        EXPECT_EQ(menu::Get<Text>("Canvas/PanelSettings/Card/Heading")->text(), "Einstellungen");
        EXPECT_EQ(menu::Get<Text>("Canvas/PanelHome/ButtonLanguage/Name")->text(), "Deutsch") << "the pill follows";
        EXPECT_EQ(Read(data + "/SaveItem.Save"), progress) << "the progress file never changes for the language";
    }
    TestWorld again({.extraArgs = {"--system-lang", "en"}, .dataDir = data});
    ASSERT_TRUE(again.started());
    EXPECT_EQ(PlayerLanguage::Current(), "de") << "the choice is kept";
}

TEST(Settings, ADamagedFileIsMovedAsideAndTheDefaultsHold) {
    const char* cases[] = {
        "scanning on",                                                   // not JSON
        "{\"version\": 2, \"scanning\": true}",                          // a version this game cannot read
        "{\"version\": 1, \"scanPace\": 9}",                             // out of range
        "{\"version\": 1, \"gameSpeed\": 2}",                            // not a speed offered
        "{\"version\": 1, \"scanning\": \"yes\"}",                       // a wrong kind
        "{\"version\": 1, \"dropPreview\": false, \"volume\": 3}",       // an unknown key
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string data = TestWorld::TempDir("settings");
        std::ofstream(data + "/Settings.json") << text;
        TestWorld w({.dataDir = data});
        ASSERT_TRUE(w.started());
        EXPECT_EQ(PlayerSettings::Current(), PlayerSettings{});
        EXPECT_FALSE(std::filesystem::exists(data + "/Settings.json"));
        EXPECT_EQ(Read(data + "/Settings.json.damaged"), text);
        ASSERT_EQ(w.errors().size(), 1u);
        EXPECT_NE(w.errors().front().find("Settings.json is damaged ("), std::string::npos) << w.errors().front();
        EXPECT_NE(w.errors().front().find("kept as " + data + "/Settings.json.damaged"), std::string::npos) << w.errors().front();
    }
}

TEST(Settings, WithReducedMotionNoTweenRunsLongerThanAFade) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        std::string data = TestWorld::TempDir("settings");
        PlayerSettings s;
        s.reducedMotion = reduced;
        std::ofstream(data + "/Settings.json") << s.Text();
        TestWorld w({.dataDir = data});
        ASSERT_TRUE(w.started());
        double longest = 0;
        auto watch = [&](double seconds) {
            for (double t = 0; t < seconds; t += 1.0 / 60) {
                w.frames(1);
                longest = std::max(longest, TweenSystem::current().longestRunning());
            }
        };
        watch(2);  // the first start's intro
        UiMenu_SC* m = w.get<UiMenu_SC>();
        ASSERT_NE(m, nullptr);
        m->OpenClosePanelWord(false);
        m->OpenClosePanelHome(true);
        watch(1);
        menu::Get<Button>("Canvas/PanelWord/Levels/Level1")->Press();
        watch(6);  // into the level, its story pictures and curtain
        EXPECT_EQ(w.scenes().activeSceneIndex(), 1);
        if (reduced) EXPECT_LE(longest, kFade);
        else EXPECT_GT(longest, kFade) << "the watch sees the slides a player without the setting sees";
    }
}
