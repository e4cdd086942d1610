// The sound manager through the real OpenAL Soft loopback mix of a headless run.
#include "audio/Sc_SoundManager.h"
#include "support/TestWorld.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Time.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using engine::AudioSystem;

// A half-scale tone reads about 0.35 RMS; silence is the 16-bit dither, about 1.5e-5.
constexpr double kHeard = 0.05;
constexpr double kSilent = 1e-4;

// The mix from the moment this is made, in seconds from then.
class Mix {
public:
    Mix() {
        engine::Audio::system().clearCapture();
        engine::Audio::system().setCapture(true);
    }
    double now() const { return static_cast<double>(samples().size() / AudioSystem::kChannels) / AudioSystem::kSampleRate; }
    double loudness(double from, double to) const { return AudioSystem::Rms(samples(), from, to); }

private:
    static const std::vector<std::int16_t>& samples() { return engine::Audio::system().captured(); }
};

// A mono sine at 44.1 kHz; `rising` grows its level from 0 at the start to half scale at the end.
std::vector<std::int16_t> Tone(double seconds, double hz, bool rising = false) {
    const int rate = AudioSystem::kSampleRate;
    std::vector<std::int16_t> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) {
        double level = rising ? 0.5 * static_cast<double>(i) / static_cast<double>(s.size()) : 0.5;
        s[i] = static_cast<std::int16_t>(std::lround(32767 * level * std::sin(2 * M_PI * hz * i / rate)));
    }
    return s;
}

std::string Entry(const std::string& name, const std::string& clip, bool loop, const std::string& group = "Effects") {
    return "{\"Name\": \"" + name + "\", \"Clip\": \"" + clip + "\", \"Loop\": " + (loop ? "true" : "false") +
           ", \"Volume\": 1, \"Mixer\": \"mixers/Quiet.json#" + group + "\"}";
}

// A menu with a persistent manager over fixture clips, an empty game scene. The mixer's
// authored master level is -6 dB, so an unmute that goes to 0 dB is told apart from one
// that restores the old level.
std::string Fixture() {
    const std::string manager =
        "{\"name\": \"SoundManager\", \"components\": [{\"type\": \"Sc_SoundManager\", \"IsPersistent\": true,"
        " \"audioMaster\": \"mixers/Quiet.json\", \"SoundsArray\": [" +
        Entry("Tone", "sounds/Tone.wav", false) + ", " + Entry("Hum", "sounds/Hum.wav", true) + ", " +
        Entry("Swell", "sounds/Swell.wav", false, "Music") + ", " + Entry("Dup", "sounds/Tone.wav", false) + ", " +
        Entry("Dup", "sounds/Other.wav", false) + ", " + Entry("Missing", "sounds/Nope.wav", false) + ", " +
        Entry("Broken", "sounds/Broken.wav", false) + "]}]}";
    std::string dir = TestWorld::WriteFiles({
        {"scenes/MainMenu.json", "{\"name\": \"MainMenu\", \"objects\": [" + manager + "]}"},
        {"scenes/Game.json", "{\"name\": \"Game\", \"objects\": [{\"name\": \"Nothing\"}]}"},
        {"mixers/Quiet.json",
         R"({"groups": ["Master", "Music", "Effects"], "parents": {"Music": "Master", "Effects": "Master"},
             "parameters": {"Master": {"group": "Master", "value": -6}}})"},
        {"sounds/Broken.wav", "this is not a sound file"},
    });
    const int rate = AudioSystem::kSampleRate;
    engine::WavFile::Write(dir + "/sounds/Tone.wav", Tone(1.0, 440), 1, rate);
    engine::WavFile::Write(dir + "/sounds/Other.wav", Tone(1.0, 660), 1, rate);
    engine::WavFile::Write(dir + "/sounds/Hum.wav", Tone(0.5, 440), 1, rate);  // whole cycles: no click at the loop
    engine::WavFile::Write(dir + "/sounds/Swell.wav", Tone(6.0, 330, true), 1, rate);
    return dir;
}

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() : world({.assetRoot = Fixture()}) {}
    void SetUp() override {
        ASSERT_TRUE(world.started());
        ASSERT_NE(Sc_SoundManager::Instance(), nullptr);
    }
    Sc_SoundManager& manager() { return *Sc_SoundManager::Instance(); }
    engine::AudioSource& source(size_t entry) { return *manager().SoundsArray.at(entry).Source; }
    int notFound(const std::string& name) { return world.count(name + " Not found", engine::LogLevel::Error); }

    TestWorld world;
};

TEST_F(SoundManagerTest, PlayIsHeardAndRestartsStopSilences) {
    Mix mix;
    manager().PlaySound("Tone");
    world.seconds(0.6);
    EXPECT_GT(mix.loudness(0.05, 0.55), kHeard);
    manager().PlaySound("Tone");  // already playing: from the beginning again
    world.seconds(0.6);
    EXPECT_TRUE(source(0).isPlaying()) << "1.2 s after the first play of a 1 s clip";
    EXPECT_NEAR(source(0).time(), 0.6, 0.02);

    manager().StopSound("Tone");
    const double stopped = mix.now();
    world.seconds(0.5);
    EXPECT_FALSE(source(0).isPlaying());
    EXPECT_LT(mix.loudness(stopped + 0.02, mix.now()), kSilent);
    manager().StopSound("Tone");  // not playing: no effect, nothing logged
    EXPECT_EQ(notFound("Tone"), 0);
}

TEST_F(SoundManagerTest, MuteSilencesTheMixWhileTheMusicGoesOn) {
    Mix mix;
    manager().PlaySound("Swell");
    world.seconds(1.0);
    const double firstHalfSecond = mix.loudness(0.0, 0.5);

    manager().Mute();
    EXPECT_TRUE(manager().GetIsMute());
    const double muted = mix.now();
    world.seconds(1.0);
    EXPECT_LT(mix.loudness(muted + 0.02, mix.now()), kSilent);
    EXPECT_TRUE(source(2).isPlaying()) << "muting stops no source";

    manager().Mute();
    EXPECT_FALSE(manager().GetIsMute());
    float master = 1;
    ASSERT_TRUE(manager().SoundsArray[2].Mixer.mixer->getFloat("Master", &master));
    EXPECT_EQ(master, 0.0f) << "unmuted is 0 dB, not the authored -6 dB";
    const double unmuted = mix.now();
    world.seconds(0.5);
    EXPECT_NEAR(source(2).time(), 2.5, 0.03) << "further on, not from the start";
    // The clip grows louder over its length: 2 s in it is far above its first half second.
    EXPECT_GT(mix.loudness(unmuted + 0.02, mix.now()), 3 * firstHalfSecond);

    manager().Mute();
    EXPECT_TRUE(manager().GetIsMute()) << "an odd number of calls";
}

// PlaySoundInterrupt waits in scaled time: at half speed 0.5 s is one second of the mix.
TEST_F(SoundManagerTest, InterruptCutsALoopAfterScaledTime) {
    engine::Time::setTimeScale(0.5f);
    Mix mix;
    manager().PlaySoundInterrupt("Hum", 0.5f);
    world.seconds(0.9);
    EXPECT_TRUE(source(1).isPlaying());
    EXPECT_GT(mix.loudness(0.05, 0.9), kHeard) << "a 0.5 s loop goes round";
    world.seconds(0.7);
    EXPECT_FALSE(source(1).isPlaying());
    EXPECT_LT(mix.loudness(1.05, mix.now()), kSilent);
    engine::Time::setTimeScale(1.0f);
}

// Nobody listens to a headless run: it mixes nothing, yet its sounds end, loop and stop
// when they would in the mix.
TEST_F(SoundManagerTest, HeadlessSoundsKeepTheirTimeWithoutAMix) {
    ASSERT_TRUE(engine::Audio::system().isQuiet());
    manager().PlaySound("Tone");
    manager().PlaySoundInterrupt("Hum", 1.3f);
    world.seconds(0.95);
    EXPECT_TRUE(source(0).isPlaying());
    EXPECT_NEAR(source(1).time(), 0.45, 0.02) << "the 0.5 s loop goes round";
    world.seconds(0.1);
    EXPECT_FALSE(source(0).isPlaying()) << "a 1 s clip is over";
    EXPECT_TRUE(source(1).isPlaying());
    world.seconds(0.3);
    EXPECT_FALSE(source(1).isPlaying()) << "the timed stop fell due at 1.3 s";
    EXPECT_TRUE(engine::Audio::system().captured().empty());
}

// A second call restarts the sound but does not put off the first call's stop.
TEST_F(SoundManagerTest, FirstOfTwoInterruptsStopsTheSound) {
    Mix mix;
    manager().PlaySoundInterrupt("Hum", 1.0f);
    world.seconds(0.5);
    manager().PlaySoundInterrupt("Hum", 1.0f);
    EXPECT_EQ(source(1).time(), 0.0);
    world.seconds(0.45);
    EXPECT_TRUE(source(1).isPlaying());
    world.seconds(0.1);
    EXPECT_FALSE(source(1).isPlaying()) << "the first stop fell due at 1 s";
    world.seconds(0.6);
    EXPECT_LT(mix.loudness(1.05, mix.now()), kSilent);
    EXPECT_EQ(world.engine().scheduler().pending(), 0u) << "the second stop has run too";
}

TEST_F(SoundManagerTest, NamesMatchExactlyAndTheFirstOfTwoEntriesIsUsed) {
    const size_t pendingBefore = world.engine().scheduler().pending();
    for (std::string name : {"tone", "TONE", "Tone ", "", "Nope"}) {
        SCOPED_TRACE("\"" + name + "\"");
        manager().PlaySound(name);
        manager().PlaySoundInterrupt(name, 1.0f);
        manager().StopSound(name);
        EXPECT_EQ(notFound(name), 3);
    }
    EXPECT_EQ(world.engine().scheduler().pending(), pendingBefore) << "no waiting stop for an unknown name";
    for (size_t i = 0; i < manager().SoundsArray.size(); ++i) EXPECT_FALSE(source(i).isPlaying()) << i;

    manager().PlaySound("Dup");
    EXPECT_TRUE(source(3).isPlaying());
    EXPECT_FALSE(source(4).isPlaying());
    source(4).Play();
    manager().StopSound("Dup");
    EXPECT_FALSE(source(3).isPlaying());
    EXPECT_TRUE(source(4).isPlaying()) << "the second entry of the name is never addressed";
}

TEST_F(SoundManagerTest, MissingOrBrokenClipIsReportedOnceAndStaysSilent) {
    auto linesNaming = [&](const std::string& file) {
        return std::count_if(world.lines().begin(), world.lines().end(), [&](const LogLine& l) {
            return l.level == engine::LogLevel::Error && l.text.find(file) != std::string::npos;
        });
    };
    EXPECT_EQ(linesNaming("sounds/Nope.wav"), 1);
    EXPECT_EQ(linesNaming("Broken.wav"), 1);
    world.clearLog();
    Mix mix;
    manager().PlaySound("Missing");
    manager().PlaySound("Broken");
    world.seconds(0.5);
    EXPECT_LT(mix.loudness(0.0, mix.now()), kSilent);
    EXPECT_TRUE(world.errors().empty()) << "the entries exist; only their clips are empty";
}

// Music, a pending timed stop and the mute state carry over every load; the copy a
// reloaded menu brings builds its own sources and goes with them.
TEST_F(SoundManagerTest, SceneLoadsStopNoSoundAndTheMenuCopyGoes) {
    Sc_SoundManager* first = &manager();
    const size_t entries = first->SoundsArray.size();
    manager().PlaySoundInterrupt("Hum", 2.0f);
    manager().Mute();
    Mix mix;

    world.scenes().LoadNow(1);
    world.seconds(0.5);
    world.scenes().LoadNow(0);
    Sc_SoundManager* copy = nullptr;
    for (auto& o : world.scenes().objects())
        if (o->name() == "SoundManager" && !o->alive()) copy = o->GetComponent<Sc_SoundManager>();
    ASSERT_NE(copy, nullptr) << "the copy is marked for destruction";
    EXPECT_EQ(copy->object().GetComponents<engine::AudioSource>().size(), entries);
    EXPECT_EQ(Sc_SoundManager::Instance(), first);
    world.seconds(0.5);
    ASSERT_EQ(world.findAll("SoundManager").size(), 1u);
    EXPECT_EQ(first->object().GetComponents<engine::AudioSource>().size(), entries);
    EXPECT_TRUE(manager().GetIsMute());
    EXPECT_LT(mix.loudness(0.02, mix.now()), kSilent);

    manager().Mute();
    world.seconds(0.5);
    EXPECT_TRUE(source(1).isPlaying());
    EXPECT_GT(mix.loudness(1.02, 1.48), kHeard);
    world.seconds(0.6);
    EXPECT_FALSE(source(1).isPlaying()) << "the timed stop outlived the loads";
    EXPECT_LT(mix.loudness(2.05, mix.now()), kSilent);
}

// The game's own menu data: seven named sounds on their groups, audible, and a manager
// that persists.
TEST(SoundManagerData, TheMenuHoldsTheSevenNamedSounds) {
    TestWorld world;
    ASSERT_TRUE(world.started());
    Sc_SoundManager* m = Sc_SoundManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->object().persistent());
    struct Case { const char* name; bool loop; const char* group; };
    const Case cases[] = {{"StartMenu", true, "Music"}, {"Tap", false, "Effects"},   {"MainSong", true, "Music"},
                          {"Pick", false, "Effects"},   {"Release", false, "Effects"}, {"Steps", true, "Effects"},
                          {"PenguinCry", false, "Effects"}};
    world.frames(1);  // the menu starts its music before its first frame
    for (const Case& c : cases) m->StopSound(c.name);
    Mix mix;
    world.seconds(0.2);
    EXPECT_LT(mix.loudness(0.02, mix.now()), kSilent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto it = std::find_if(m->SoundsArray.begin(), m->SoundsArray.end(), [&](const Sc_SoundClass& s) { return s.Name == c.name; });
        ASSERT_NE(it, m->SoundsArray.end());
        ASSERT_TRUE(it->Clip && !it->Clip->empty());
        EXPECT_EQ(it->Loop, c.loop);
        EXPECT_EQ(it->Mixer.name, c.group);
        const double from = mix.now();
        m->PlaySound(c.name);
        world.seconds(std::min(1.0, it->Clip->length()));
        EXPECT_GT(mix.loudness(from, mix.now()), 0.01);
        m->StopSound(c.name);
    }
}

// The executable writes the headless mix: as many seconds of 16-bit stereo as it ran.
TEST(SoundManagerData, HeadlessRunWritesItsMix) {
    const std::string dir = TestWorld::TempDir("audio-out");
    const std::string wav = dir + "/a.wav";
    const std::string cmd = "env SDL_VIDEODRIVER=offscreen ALSOFT_CONF=/dev/null XDG_RUNTIME_DIR=" + dir + " " +
                            PENGUIN_EXE + " --headless --seconds 2 --data-dir " + dir + " --audio-out " + wav + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto mix = engine::AudioClip::Load(wav);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_EQ(mix->sampleRate(), AudioSystem::kSampleRate);
    EXPECT_EQ(mix->frameCount(), 2 * AudioSystem::kSampleRate);
    std::ifstream in(wav, std::ios::binary);
    char header[36];
    ASSERT_TRUE(in.read(header, sizeof header));
    EXPECT_EQ(header[34], 16) << "bits per sample";
    std::filesystem::remove_all(dir);
}

}  // namespace
