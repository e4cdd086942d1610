// The outcome sounds in the loopback mix: the win jingle from the goal contact on, the
// fail sound from the fail stop on, and each only there. Every other sound is turned
// down so that the one listened to stands alone in the mix.
#include "audio/Sc_SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/RigidBody.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double kHeard = 0.01, kSilent = 1e-4;

double MixSeconds() {
    return double(Audio::system().captured().size() / AudioSystem::kChannels) / AudioSystem::kSampleRate;
}

}  // namespace

TEST(OutcomeSounds, TheWinJingleAndTheFailSoundPlayAtTheirMoments) {
    struct Case {
        const char* name;
        LevelGrid grid;
        const char* sound;  // the one turned up
        bool heard;
    };
    const LevelGrid win = {"........", "........", "........", "........", "P..G....", "########"};
    const LevelGrid wall = {"........", "........", "........", "........", "P..#....", "########"};
    const Case cases[] = {
        {"a win: the jingle", win, "WinJingle", true},
        {"a win: no fail sound", win, "FailSting", false},
        {"a fail: the fail sound", wall, "FailSting", true},
        {"a fail: no jingle", wall, "WinJingle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.grid = c.grid;
        s.touches = Touches().tap(0.5, {0, -4}).text;
        BlockLevel level(s);
        for (auto& entry : Sc_SoundManager::Instance()->SoundsArray)
            if (entry.Source) entry.Source->setVolume(entry.Name == c.sound ? 1.0f : 0.0f);
        Audio::system().clearCapture();
        Audio::system().setCapture(true);
        Object* penguin = FindWithTag("Player");
        auto* body = penguin->GetComponent<RigidBody>();
        ASSERT_TRUE(level.world().until([&] { return !body->isKinematic(); }, 1)) << "the run started";
        // The run's end: the fail stop holds the body at once, the win 0.05 s after the contact.
        ASSERT_TRUE(level.world().until([&] { return body->isKinematic(); }, 6));
        double end = MixSeconds();
        level.world().seconds(0.8);
        EXPECT_LT(AudioSystem::Rms(Audio::system().captured(), 0, end - 0.12), kSilent) << "nothing before";
        double after = AudioSystem::Rms(Audio::system().captured(), end - 0.06, end + 0.6);
        if (c.heard) EXPECT_GT(after, kHeard);
        else EXPECT_LT(after, kSilent);
        Audio::system().setCapture(false);
    }
}
