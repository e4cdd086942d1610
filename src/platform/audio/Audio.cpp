#include "platform/audio/Audio.h"
#include "platform/base/Context.h"
#include <memory>
#include "platform/audio/AudioSystem.h"

namespace engine {
namespace {
// The bound context's system, and a closed one for components with none.
struct CurrentAudio {
    AudioSystem* system = nullptr;
    std::unique_ptr<AudioSystem> closed;
};
CurrentAudio& bound() { return Context::current().slot<CurrentAudio>(); }
}  // namespace

AudioSystem& Audio::system() {
    CurrentAudio& a = bound();
    if (a.system) return *a.system;
    if (!a.closed) a.closed = std::make_unique<AudioSystem>();
    return *a.closed;
}

void Audio::SetSystem(AudioSystem* system) { bound().system = system; }

}  // namespace engine
