// The ways back: the game scene's home button and the Escape and back keys there, and the
// keys in the menu, which close the panel on top or quit from the home panel.
#include "MenuScreen.h"
#include "audio/Sc_SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "progress/ItemPlayer_SC.h"
#include "ui/SetLevelUi_SC.h"
#include "ui/UiMenu_SC.h"
#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using menu::Shown;

namespace {

// False also when no sound has that name or its source is not set.
bool MainSongPlaying() {
    for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
        if (s.Name == "MainSong") return s.Source && s.Source->isPlaying();
    return false;
}

// Only queues the key; nothing happens until the test steps a frame.
void PressKey(Key k) { Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k}); }

}  // namespace

TEST(BackToHome, LeavesTheLevelForTheMenu) {
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"the home button, tapped", [] {
             Input::Queue({InputEvent::Kind::TouchDown, 0, {40, 680}});
         }},
        {"the Escape key", [] { PressKey(Key::Escape); }},
        {"the phone's back key", [] { PressKey(Key::Back); }},
    };
    for (const Case& c : cases) {
        TestWorld w({.world = 1, .level = 1});
        ASSERT_TRUE(w.started()) << c.name;
        w.seconds(1.5);
        ASSERT_EQ(w.scenes().activeSceneIndex(), 1) << c.name;
        ItemPlayer_SC::Instance()->startAnimation = true;
        Sc_SoundManager::Instance()->PlaySound("MainSong");
        c.press();
        w.frames(1);
        Input::Queue({InputEvent::Kind::TouchUp, 0, {40, 680}});
        w.frames(2);
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu") << c.name;
        EXPECT_FALSE(MainSongPlaying()) << c.name;
        EXPECT_FALSE(ItemPlayer_SC::Instance()->startAnimation) << c.name;
    }
}

TEST(BackKey, InTheMenuClosesThePanelOnTopOrQuits) {
    struct Case {
        const char* name;
        std::function<void(UiMenu_SC&)> open;
        std::vector<std::string> shownAfter, hiddenAfter;
        bool quits;
    };
    const Case cases[] = {
        {"the home panel: quit", [](UiMenu_SC&) {}, {"Canvas/PanelHome"}, {}, true},
        {"the world panel: back home", [](UiMenu_SC& m) { m.OpenClosePanelWord(false); m.OpenClosePanelHome(true); },
         {"Canvas/PanelHome"}, {"Canvas/PanelWord"}, false},
        {"the information panel", [](UiMenu_SC& m) { m.OpenInfo(false); }, {"Canvas/PanelHome"}, {"Canvas/InfoPanel"}, false},
        {"the delete question", [](UiMenu_SC& m) { m.OpenPanelDeleteSaveGame(false); }, {"Canvas/PanelHome"},
         {"Canvas/PanelDeleteSave"}, false},
        {"while deleting: nothing", [](UiMenu_SC& m) { m.OpenPanelDeleteSaveGame(false); m.DeleteSaveGame(); },
         {"Canvas/LoadingPanel"}, {"Canvas/PanelDeleteSave"}, false},
        {"the quit question: stay", [](UiMenu_SC& m) { m.OpenPanelQuit(false); }, {"Canvas/PanelHome"},
         {"Canvas/PanelQuit"}, false},
        {"while a world loads: nothing", [](UiMenu_SC& m) { m.OpenClosePanelWord(false); m.OpenClosePanelHome(true);
                                                            menu::Get<SetLevelUi_SC>("Canvas/PanelWord")->SetWord(); },
         {"Canvas/PanelWord", "Canvas/BlockTouchPanel"}, {"Canvas/PanelHome"}, false},
    };
    for (const Case& c : cases) {
        TestWorld w;
        ASSERT_TRUE(w.started()) << c.name;
        w.seconds(1.5);
        UiMenu_SC* m = w.get<UiMenu_SC>();
        c.open(*m);
        w.clearLog();
        PressKey(Key::Escape);
        w.frames(1);
        for (auto& p : c.shownAfter) EXPECT_TRUE(Shown(p)) << c.name << ": " << p;
        for (auto& p : c.hiddenAfter) EXPECT_FALSE(Shown(p)) << c.name << ": " << p;
        EXPECT_EQ(w.engine().quitRequested(), c.quits) << c.name;
        if (c.quits) {
            w.engine().Shutdown();  // what the frame loop does once quit is asked
            EXPECT_EQ(Sc_SoundManager::Instance(), nullptr) << "the quit notification reached the singletons";
        }
    }
}
