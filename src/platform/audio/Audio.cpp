/*
 * Hands out the registered audio system, or one shared fallback built on first need, so callers
 * never test for null.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSystem.h"

namespace engine {
namespace {
AudioSystem* g_system = nullptr;
}

AudioSystem& Audio::system() {
    if (g_system) return *g_system;
    static AudioSystem closed;
    return closed;
}

void Audio::SetSystem(AudioSystem* system) { g_system = system; }

}  // namespace engine
