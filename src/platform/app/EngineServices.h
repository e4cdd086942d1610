#pragma once
// The engine's back ends (physics, audio, drawing, interface, animation), each chosen at
// start: real or quiet. The frame loop reaches them only through this class.
#include <string>

namespace engine {

class Engine;

class EngineServices {
public:
    explicit EngineServices(Engine& e) : engine_(e) {}
    bool open();                 // after the settings are known, before scene 0
    void close();
    void pollPlatformEvents();   // window, mouse, touch and keys
    void physicsStep(float dt);  // one simulation step and its contact callbacks
    void advanceAnimation(float dt, float unscaledDt);  // tweens and state machines
    void draw();                 // skipped when nothing draws
    void advanceAudio(double seconds);
    void waitForNextFrame();     // windowed: cap the frame rate
    float realFrameSeconds();    // windowed: the wall-clock time since the last frame
    bool screenshot(const std::string& path);
    bool writeAudio(const std::string& path);

private:
    Engine& engine_;
};

}  // namespace engine
