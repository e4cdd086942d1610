/*
 * Plays single voices into the captured loopback mix and compares what the voice reports, its
 * position, gain and playing state, with what is heard. Each test renders a known stretch of time
 * and then measures windows of the capture, which keeps growing through a test, so loops note
 * their start time first. Many windows open 20 to 50 ms late to keep clear of the change itself.
 * The last tests cover lifetimes: a clip, mixer or system that goes before its voice, and sources
 * handed back.
 */
#include "AudioTestFixture.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioVoice.h"

using engine::AudioMixer;
using engine::AudioVoice;

namespace audiotest {
namespace {

class AudioVoiceTest : public LoopbackTest {};

// The last moment of the capture, after `from`, where the mix is not silent.
double lastSoundAfter(const std::vector<std::int16_t>& samples, double from) {
    // Turns seconds into an index of interleaved stereo samples; dividing by two below turns it
    // back into a frame.
    const size_t first = static_cast<size_t>(from * engine::AudioSystem::kSampleRate) * 2;
    // Searches backwards, so the first hit is the last sound. The threshold of 8 is above the
    // one-step dither and far below the tone's peak of 16384. If nothing is found, or `from` lies
    // past the end, the result is `from` itself.
    for (size_t i = samples.size(); i > first; --i)
        if (std::abs(samples[i - 1]) > 8) return static_cast<double>((i - 1) / 2) / engine::AudioSystem::kSampleRate;
    return from;
}

TEST_F(AudioVoiceTest, PlaysOnceToItsEndOrLoopsOn) {
    auto clip = sineClip(1.0);
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        AudioVoice voice(audio);
        voice.setClip(clip.get());
        voice.setLoop(loop);
        const double start = now();
        voice.play();
        run(0.5);
        EXPECT_TRUE(voice.isPlaying());
        EXPECT_NEAR(voice.position(), 0.5, 0.01);
        EXPECT_GT(loudness(start + 0.05, start + 0.45), kHeard);
        run(2.0);
        EXPECT_EQ(voice.isPlaying(), loop);
        if (loop) {
            EXPECT_GT(loudness(start + 2.0, start + 2.5), kHeard);
            EXPECT_NEAR(voice.position(), 0.5, 0.01);  // 2.5 s into a 1 s loop
        } else {
            EXPECT_NEAR(lastSoundAfter(audio.captured(), start), start + 1.0, 0.01);
            EXPECT_LT(loudness(start + 1.05, start + 2.5), kSilent);
            // A voice that has run out reads as back at the beginning, not at the clip's length.
            EXPECT_EQ(voice.position(), 0.0);
        }
    }
}

TEST_F(AudioVoiceTest, StopSilencesAndPlayStartsOver) {
    auto clip = sineClip(1.0);
    AudioVoice voice(audio);
    voice.setClip(clip.get());

    voice.play();
    run(0.6);
    // Without the restart the clip would end 0.4 s into the next run, and the checks after it
    // would fail.
    voice.play();  // already playing: back to the beginning
    EXPECT_EQ(voice.position(), 0.0);
    run(0.6);
    EXPECT_TRUE(voice.isPlaying()) << "a restarted 1 s clip is still going 1.2 s after the first play";
    EXPECT_NEAR(voice.position(), 0.6, 0.01);

    voice.stop();
    const double stopped = now();
    run(0.5);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_LT(loudness(stopped + 0.02, now()), kSilent);

    voice.play();
    run(0.2);
    EXPECT_NEAR(voice.position(), 0.2, 0.01);
}

TEST_F(AudioVoiceTest, PitchScalesHowLongTheClipLasts) {
    auto clip = sineClip(1.0);
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        AudioVoice voice(audio);
        voice.setClip(clip.get());
        voice.setPitch(pitch);
        const double start = now();
        voice.play();
        run(0.25);
        // Position counts seconds of the clip, not of the mix: 0.25 s at pitch 2 is 0.5 s into it.
        EXPECT_NEAR(voice.position(), 0.25 * pitch, 0.01);
        // Long enough for the slowest case: at pitch 0.5 the clip lasts 2 s, and 2.75 s have been
        // rendered by then.
        run(2.5);
        EXPECT_FALSE(voice.isPlaying());
        EXPECT_NEAR(lastSoundAfter(audio.captured(), start) - start, 1.0 / pitch, 0.01);
    }
}

TEST_F(AudioVoiceTest, GainIsVolumeTimesTheGroupsAlongItsParents) {
    auto mixer = AudioMixer::Parse(
        R"({"groups": ["Master", "Music"], "parents": {"Music": "Master"},
            "parameters": {"Master": {"group": "Master"}, "MusicLevel": {"group": "Music"}}})",
        "test mixer");
    ASSERT_TRUE(mixer);
    auto clip = sineClip(0.5);
    const double half = -20.0 * std::log10(2.0);  // dB of a gain of one half
    struct Case { float volume; bool routed; double masterDb, musicDb, gain; };
    // The gain is the product of all stages: volume 0.5, Master 0.5 and Music 0.5 give 0.125. The
    // unity case must stay first, as its loudness becomes the reference for the others.
    const Case cases[] = {
        {1.0f, false, 0, 0, 1.0},
        {0.5f, false, 0, 0, 0.5},
        {1.0f, true, 0, half, 0.5},
        {0.5f, true, half, half, 0.125},
        {1.0f, true, -80, 0, 0.0},
    };
    double reference = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        // The mixer is shared by the cases, so both parameters are set each time and nothing
        // carries over from the case before.
        ASSERT_TRUE(mixer->setFloat("Master", static_cast<float>(c.masterDb)));
        ASSERT_TRUE(mixer->setFloat("MusicLevel", static_cast<float>(c.musicDb)));
        AudioVoice voice(audio);
        voice.setClip(clip.get());
        voice.setVolume(c.volume);
        // With no mixer the group name does not matter, and the call still succeeds.
        ASSERT_TRUE(voice.setOutput(c.routed ? mixer.get() : nullptr, "Music"));
        EXPECT_NEAR(voice.effectiveGain(), c.gain, 1e-5);
        const double start = now();
        voice.play();
        run(0.4);
        const double heard = loudness(start + 0.1, start + 0.4);
        if (reference == 0) reference = heard;
        EXPECT_NEAR(heard, reference * c.gain, 0.01 * reference);
    }
    EXPECT_GT(reference, kHeard);
    AudioVoice voice(audio);
    // A group the mixer does not have is refused.
    EXPECT_FALSE(voice.setOutput(mixer.get(), "Voices"));
}

TEST_F(AudioVoiceTest, MutedMasterSilencesTheMixWhileTheVoicePlaysOn) {
    auto mixer = AudioMixer::Parse(
        R"({"groups": ["Master", "Music"], "parents": {"Music": "Master"},
            "parameters": {"Master": {"group": "Master", "value": 0}}})",
        "test mixer");
    ASSERT_TRUE(mixer);
    auto clip = sineClip(3.0);
    AudioVoice voice(audio);
    voice.setClip(clip.get());
    ASSERT_TRUE(voice.setOutput(mixer.get(), "Music"));
    voice.play();
    run(0.5);
    EXPECT_GT(loudness(0.05, 0.5), kHeard);

    mixer->setFloat("Master", -80.0f);
    run(1.0);
    EXPECT_LT(loudness(0.52, 1.5), kSilent);
    EXPECT_TRUE(voice.isPlaying());
    // 0.5 s heard and 1 s muted: the position moves on through the silence. The 3 s clip is long
    // enough that it does not end during the test.
    EXPECT_NEAR(voice.position(), 1.5, 0.01);

    mixer->setFloat("Master", 0.0f);
    run(0.5);
    EXPECT_GT(loudness(1.52, 2.0), kHeard);
    EXPECT_NEAR(voice.position(), 2.0, 0.01) << "unmuting finds the sound further on";
}

// Whatever goes first, nothing dangles: the voice just falls silent.
TEST_F(AudioVoiceTest, OutlivingItsClipMixerOrSystemIsSafe) {
    auto clip = sineClip(2.0);
    auto mixer = AudioMixer::Parse(R"({"groups": ["Master"], "parameters": {"Master": {"group": "Master"}}})", "m");
    ASSERT_TRUE(mixer);
    AudioVoice voice(audio);
    voice.setClip(clip.get());
    voice.setLoop(true);
    ASSERT_TRUE(voice.setOutput(mixer.get(), "Master"));
    // Muted first, so the gain of 1 after the mixer is gone shows that its last value was not
    // kept.
    mixer->setFloat("Master", -80.0f);
    mixer.reset();  // straight into the mix from now on
    EXPECT_EQ(voice.outputMixer(), nullptr);
    EXPECT_EQ(voice.effectiveGain(), 1.0f);

    voice.play();
    run(0.3);
    // The voice is looping, so only the loss of its clip can have stopped it.
    clip.reset();
    EXPECT_EQ(voice.clip(), nullptr);
    EXPECT_FALSE(voice.isPlaying());
    const double gone = now();
    run(0.3);
    EXPECT_LT(loudness(gone + 0.02, now()), kSilent);

    // Closing and opening again gives the voice a new source with its settings.
    auto again = sineClip(1.0);
    voice.setClip(again.get());
    audio.close();
    EXPECT_FALSE(voice.hasSource());
    voice.play();  // closed: nothing happens
    ASSERT_TRUE(audio.open(engine::AudioSystem::Mode::Loopback));
    EXPECT_TRUE(voice.hasSource());
    voice.play();
    run(0.5);
    EXPECT_TRUE(voice.isPlaying());
    // Counted from the second play; the one made while closed left nothing behind.
    EXPECT_NEAR(voice.position(), 0.5, 0.01);

    auto shortLived = std::make_unique<engine::AudioSystem>();
    AudioVoice orphan(*shortLived);
    orphan.setClip(again.get());
    // The system goes before its voice, and the calls that follow must all do nothing harmful.
    shortLived.reset();
    // This passes null, since the clip was released earlier in the test.
    orphan.setClip(clip.get());
    orphan.setVolume(0.5f);
    orphan.play();
    EXPECT_FALSE(orphan.isPlaying());
}

// Sources are a bounded resource of OpenAL (256 by default): a voice gives its back.
TEST_F(AudioVoiceTest, ReleasedVoicesGiveBackTheirSources) {
    auto clip = sineClip(0.1);
    // More than twice the default limit, so voices that kept their sources would run out long
    // before the end.
    for (int i = 0; i < 600; ++i) {
        AudioVoice voice(audio);
        voice.setClip(clip.get());
        ASSERT_TRUE(voice.hasSource()) << "voice " << i;
    }
}

}  // namespace
}  // namespace audiotest
