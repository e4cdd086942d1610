#include "platform/app/EngineParts.h"

#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

namespace engine {

// Headless runs mix on the loopback device in step with game frames, so a run at any
// speed renders each of its seconds exactly once; a window plays on the default device.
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
    if (!state->system.open(s.headless ? AudioSystem::Mode::Loopback : AudioSystem::Mode::Device)) return true;
    // Only --audio-out keeps the mix; tests switch capture on through Audio::system().
    if (s.headless) state->system.setCapture(!s.audioOut.empty());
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
