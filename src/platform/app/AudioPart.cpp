#include "platform/app/EngineParts.h"

#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"

namespace engine {

// A window plays on the default device, opened beside the start on a thread of its own
// and taken after the first picture is shown (till then the voices keep time quietly);
// a browser opens it at once (a page has no threads to spare). Headless runs keep time quietly, with no mix,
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
        if (Platform::kBrowser) state->system.open(AudioSystem::Mode::Device);
        else state->system.openDeviceAside();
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

void AudioPart::frameShown() { state->system.takeOpenedDevice(); }

bool AudioPart::write(const std::string& path) {
    if (!state->system.isLoopback()) {
        Log::Error("no headless mix to write to \"" + path + "\" (the audio file needs --headless)");
        return false;
    }
    return state->system.writeWav(path);
}

}  // namespace engine
