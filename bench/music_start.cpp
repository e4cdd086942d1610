// What the music costs when a voice of it goes onto a mix, as when the sound device opened
// aside is taken after the first frame: argument 0 with the clip decoded whole into one
// buffer, 1 read a piece at a time.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoice.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

void BM_MusicOntoTheMix(benchmark::State& state) {
    setenv("ALSOFT_CONF", "/dev/null", 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    engine::AudioClip::SetStreamAboveSeconds(state.range(0) ? 10 : 1e9);
    auto clip = engine::AudioClip::Load(std::string(PENGUIN_GEN_DIR) + "/sounds/StartMenu.wav");
    if (clip->empty()) state.SkipWithError("no music file");
    for (auto _ : state) {
        engine::AudioSystem audio;
        audio.open(engine::AudioSystem::Mode::Quiet);
        engine::AudioVoice voice(audio);
        voice.setClip(clip.get());
        voice.setLoop(true);
        voice.play();
        audio.advance(0.25);
        const auto start = std::chrono::steady_clock::now();
        audio.setCapture(true);  // onto the loopback mix, carrying on
        audio.advance(1.0 / 60);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    engine::AudioClip::SetStreamAboveSeconds(10);
}
BENCHMARK(BM_MusicOntoTheMix)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
