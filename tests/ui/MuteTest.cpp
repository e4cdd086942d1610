// Mute: pressed in the menu it silences the whole mix, also in the game scene loaded next,
// whose icon shows the muted picture from its first frame; a new launch starts with sound.
#include "MenuScreen.h"
#include "audio/Sc_SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include <gtest/gtest.h>

using namespace engine;
using menu::Get;

namespace {

// The mix from the moment this is made (the loopback capture of a headless run).
class Mix {
public:
    Mix() {
        Audio::system().clearCapture();
        Audio::system().setCapture(true);
    }
    double rms() const { return AudioSystem::Rms(Audio::system().captured(), 0, 1e9); }
};

constexpr double kHeard = 0.02;
constexpr double kSilent = 1e-4;

std::string IconOf(const std::string& path) {
    const Sprite* s = Get<Image>(path)->sprite();
    return s ? s->name() : "none";
}

}  // namespace

TEST(Mute, MutedInTheMenuSilentInTheLevelUnmutedOnANewLaunch) {
    {
        TestWorld w({.extraArgs = {"--replay", menu::ReplayFile({{1.5, menu::kMute}, {2.0, menu::kPlayAtStart},
                                                                 {2.5, menu::LevelButton(1)}})}});
        ASSERT_TRUE(w.started());
        menu::StepTo(w, 1.8);
        ASSERT_TRUE(Sc_SoundManager::Instance()->GetIsMute());
        EXPECT_EQ(IconOf("Canvas/PanelHome/ButtonMute"), "sound_off");
        ASSERT_TRUE(w.until([] { return Scenes::ActiveName() != "MainMenu"; }, 4));
        w.frames(1);  // the game scene's first frame
        EXPECT_EQ(IconOf("HomeCanvas/ButtonMute"), "sound_off") << "muted from its first frame";
        Mix mix;
        Sc_SoundManager::Instance()->PlaySound("Tap");
        Sc_SoundManager::Instance()->PlaySound("MainSong");
        w.seconds(1);
        EXPECT_LT(mix.rms(), kSilent);

        // The game scene's own mute button turns the sound back on, and its icon with it.
        Get<Button>("HomeCanvas/ButtonMute")->Press();
        EXPECT_FALSE(Sc_SoundManager::Instance()->GetIsMute());
        EXPECT_EQ(IconOf("HomeCanvas/ButtonMute"), "sound_on");
    }
    TestWorld again;
    ASSERT_TRUE(again.started());
    Mix mix;
    again.seconds(1);
    EXPECT_FALSE(Sc_SoundManager::Instance()->GetIsMute());
    EXPECT_EQ(IconOf("Canvas/PanelHome/ButtonMute"), "sound_on");
    EXPECT_GT(mix.rms(), kHeard) << "the menu music is heard";
}
