// The AudioSource component on scene objects, and mixer groups read from scene data.
#include "AudioTestFixture.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include <nlohmann/json.hpp>

#include <fstream>

namespace audiotest {
namespace {

class AudioSourceTest : public LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        engine::SceneManager::SetCurrent(&scenes);
        engine::Scheduler::SetCurrent(&scheduler);
        engine::Audio::SetSystem(&audio);
        std::filesystem::create_directories(dir / "mixers");
        std::ofstream(dir / "mixers" / "M.json") << R"({"groups": ["Master", "Music"], "parents": {"Music": "Master"},
            "parameters": {"Master": {"group": "Master"}}})";
        engine::Assets::SetRoots({dir.string()});
    }
    void TearDown() override { scenes.DestroyAll(); }
    engine::AudioSource* sourceOn(const std::string& name, const engine::AudioClip* clip) {
        auto* s = scenes.CreateObject(name)->AddComponent<engine::AudioSource>();
        s->setClip(clip);
        s->setLoop(true);
        return s;
    }

    engine::SceneManager scenes;
    engine::Scheduler scheduler;
};

// Volume and the group's gain scale the mix; an inactive object is quiet; a destroyed one
// lets go of its sound.
TEST_F(AudioSourceTest, PlaysIntoItsGroupAndGoesQuietWithItsObject) {
    auto clip = sineClip(1.0);
    engine::AudioSource* full = sourceOn("full", clip.get());
    full->Play();
    run(0.3);
    // Nothing was rendered before this, so capture times from zero are also times since Play.
    const double unity = loudness(0.05, 0.3);
    EXPECT_GT(unity, kHeard);
    full->Stop();

    engine::AudioSource* half = sourceOn("half", clip.get());
    engine::AudioMixer* mixer = engine::Assets::Get<engine::AudioMixer>("mixers/M.json");
    ASSERT_NE(mixer, nullptr);
    half->setVolume(0.5f);
    half->setOutputAudioMixerGroup({mixer, "Music"});
    // -6.0206 dB is a gain of 0.5; with the volume of 0.5 that makes 0.25, hence the unity / 4
    // below.
    mixer->setFloat("Master", -6.0206f);  // half again
    double from = now();
    half->Play();
    run(0.3);
    EXPECT_NEAR(loudness(from + 0.05, now()), unity / 4, unity * 0.02);

    half->object().SetActive(false);
    from = now();
    run(0.2);
    EXPECT_FALSE(half->isPlaying());
    EXPECT_LT(loudness(from + 0.02, now()), kSilent);
    half->Play();
    EXPECT_FALSE(half->isPlaying()) << "an inactive object makes no sound";

    full->Play();
    // The source is still played once between Destroy and FlushDestroyed. After the flush the
    // pointer is not used again; the test only listens to the mix.
    engine::Destroy(&full->object());
    full->Play();
    scenes.FlushDestroyed();
    from = now();
    run(0.2);
    EXPECT_LT(loudness(from + 0.02, now()), kSilent);
}

TEST_F(AudioSourceTest, MixerGroupFieldReadsPathAndGroup) {
    struct Case {
        nlohmann::json value;
        const char* group;  // nullptr: left empty
        int errors;         // counted against starting
        int lines;          // error lines in all
    };
    const Case cases[] = {
        {"mixers/M.json#Music", "Music", 0, 0},
        {"", nullptr, 0, 0},
        {nullptr, nullptr, 0, 0},
        {"mixers/Gone.json#Music", nullptr, 0, 1},  // a missing file: reported, not fatal
        {"mixers/M.json#music", nullptr, 1, 1},      // group names are exact
        {"mixers/M.json", nullptr, 1, 1},
        {"#Music", nullptr, 1, 1},
        {7, nullptr, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        LogCollector log;
        engine::LoadContext ctx("scenes/Test.json");
        // The field starts out filled, so an empty result proves that ReadField cleared it and did
        // not merely leave it alone.
        engine::AudioMixerGroup g{engine::Assets::Get<engine::AudioMixer>("mixers/M.json"), "Master"};
        engine::ReadField(c.value, g, ctx);
        // The two counts differ for the missing file: it logs one line but adds nothing to the
        // context's errors.
        EXPECT_EQ(ctx.errors(), c.errors);
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.lines);
        if (c.group) {
            // The same pointer is expected, so the field refers to the shared asset and a
            // parameter set on it reaches every group read from that path.
            EXPECT_EQ(g.mixer, engine::Assets::Get<engine::AudioMixer>("mixers/M.json"));
            EXPECT_EQ(g.name, c.group);
        } else {
            EXPECT_FALSE(g);
        }
    }
}

}  // namespace
}  // namespace audiotest
