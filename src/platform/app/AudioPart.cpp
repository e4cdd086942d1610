#include "platform/app/EngineParts.h"

#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

namespace engine {

// A window plays on the default device. Headless runs keep time quietly, with no mix,
// unless --audio-out wants the mix in a file or a test turns capture on: then they mix
// on the loopback device in step with game frames, so a run at any speed renders each of
// its seconds exactly once.
struct AudioPart::State {
    AudioSystem system;
};

AudioPart::AudioPart(Engine& e) : engine(e), state(std::make_unique<State>()) { Audio::SetSystem(&state->system); }

AudioPart::~AudioPart() {
    if (&Audio::system() == &state->system) Audio::SetSystem(nullptr);
}

// Never fails the start: without sound the game still plays.
bool AudioPart::open() {
    const EngineSettings& s = engine.settings();
    if (!s.headless) {
        state->system.open(AudioSystem::Mode::Device);
    } else if (s.audioOut.empty()) {
        // Tests switch capture on through Audio::system(), which moves it onto the mix.
        state->system.open(AudioSystem::Mode::Quiet);
    } else if (state->system.open(AudioSystem::Mode::Loopback)) {
        state->system.setCapture(true);
    }
    return true;
}

void AudioPart::close() { state->system.close(); }

void AudioPart::advance(double seconds) { state->system.advance(seconds); }

bool AudioPart::write(const std::string& path) {
    if (!state->system.isLoopback()) {
        Log::Error("no headless mix to write to \"" + path + "\" (the audio file needs --headless)");
        return false;
    }
    return state->system.writeWav(path);
}

}  // namespace engine
