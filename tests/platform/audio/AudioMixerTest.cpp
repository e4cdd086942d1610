#include "AudioTestFixture.h"

#include "platform/audio/AudioMixer.h"

using engine::AudioMixer;

namespace audiotest {
namespace {

TEST(AudioMixerTest, GainsMultiplyAlongParentsAndParametersDriveGroups) {
    auto mixer = AudioMixer::Parse(R"({
        "groups": ["Master", "Music", "Effects", "Steps"],
        "parents": {"Music": "Master", "Effects": "Master", "Steps": "Effects"},
        "volumes": {"Effects": -6, "Steps": -6},
        "parameters": {"Master": {"group": "Master", "value": -3}, "Fx": {"group": "Effects"}}
    })", "mixers/Main.json");
    ASSERT_TRUE(mixer);
    const int steps = mixer->findGroup("Steps");
    ASSERT_GE(steps, 0);
    EXPECT_EQ(mixer->findGroup("steps"), -1);
    // Decibels add up along the parents: Steps -6, Effects -6 and the Master parameter's starting
    // -3 make -15 dB, a gain of about 0.178.
    EXPECT_NEAR(mixer->groupGain(steps), std::pow(10.0, -15.0 / 20.0), 1e-6);
    EXPECT_NEAR(mixer->groupGain(mixer->findGroup("Music")), std::pow(10.0, -3.0 / 20.0), 1e-6);

    struct Case { float set, stored, masterGain; };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f},
        {-6.0f, -6.0f, 0.501187f},
        {-80.0f, -80.0f, 0.0f},   // the silent floor is exactly silent
        {-200.0f, -80.0f, 0.0f},
        {50.0f, 20.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(mixer->setFloat("Master", c.set));
        // A value that no case stores, so a getFloat that returned true without writing would be
        // caught.
        float dB = 1234.0f;
        ASSERT_TRUE(mixer->getFloat("Master", &dB));
        EXPECT_EQ(dB, c.stored);
        // Index 0 is Master, the first name in the list. Steps keeps its own two -6 dB stages
        // below it, so its gain stays about 0.251 of the master's.
        EXPECT_NEAR(mixer->groupGain(0), c.masterGain, 1e-5);
        EXPECT_NEAR(mixer->groupGain(steps), c.masterGain * std::pow(10.0, -12.0 / 20.0), 1e-5);
    }
    float dB = 0;
    EXPECT_FALSE(mixer->setFloat("master", 0.0f));
    EXPECT_FALSE(mixer->getFloat("Volume", &dB));
    // NaN has no place in the clamped range, so it is refused rather than stored.
    EXPECT_FALSE(mixer->setFloat("Master", std::nanf("")));
}

TEST(AudioMixerTest, BadDataLogsOneLineNamingTheSource) {
    const char* cases[] = {
        R"({"groups": ["Master"],)",
        R"([])",
        R"({"groups": []})",
        R"({"groups": ["Master", "Master"]})",
        R"({"groups": ["Master"], "parents": {"Music": "Master"}})",
        R"({"groups": ["Master", "Music"], "parents": {"Music": "Loud"}})",
        R"({"groups": ["A", "B"], "parents": {"A": "B", "B": "A"}})",
        R"({"groups": ["Master"], "volumes": {"Master": "loud"}})",
        R"({"groups": ["Master"], "parameters": {"Master": {"group": "Main"}}})",
        R"({"groups": ["Master"], "parameters": {"Master": {}}})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        LogCollector log;
        EXPECT_FALSE(AudioMixer::Parse(json, "mixers/Bad.json"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("mixers/Bad.json"), std::string::npos);
    }
    LogCollector log;
    EXPECT_FALSE(AudioMixer::Load("/nonexistent/Mixer.json"));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace audiotest
