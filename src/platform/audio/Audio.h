#pragma once
// Where components reach the audio system of the running engine. With no engine running
// (a template being read, a unit test of a component) it is a closed system: silent, and
// every call a no-op.
namespace engine {

class AudioSystem;

class Audio {
public:
    static AudioSystem& system();
    // The engine's audio part registers its system while it exists; null goes back to
    // the closed one.
    static void SetSystem(AudioSystem* system);
};

}  // namespace engine
