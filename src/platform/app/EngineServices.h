#pragma once
// The engine's back ends, each chosen at start: real or quiet. The frame loop reaches
// them only through this class; each part lives in its own file of this folder
// (AudioPart.cpp, PhysicsPart.cpp, DrawPart.cpp, AnimationPart.cpp).
#include <memory>
#include <string>

namespace engine {

class Engine;

struct AudioPart;
struct PhysicsPart;
struct DrawPart;
struct AnimationPart;

class EngineServices {
public:
    explicit EngineServices(Engine& e);
    ~EngineServices();
    bool open();                 // after the settings are known, before scene 0
    void close();
    void pollPlatformEvents();   // window, mouse, touch and keys
    void physicsStep(float dt);  // one simulation step and its contact callbacks
    void advanceAnimation(float dt, float unscaledDt);  // tweens and state machines
    void draw();                 // skipped when nothing draws
    void advanceAudio(double seconds);
    void waitForNextFrame();     // windowed: cap the frame rate, show the frame
    void frameShown();           // windowed: after each shown frame (the first picture is up)
    float realFrameSeconds();    // windowed: the wall-clock time since the last frame
    bool screenshot(const std::string& path);
    bool writeAudio(const std::string& path);

    AudioPart& audio() { return *audio_; }
    PhysicsPart& physics() { return *physics_; }
    DrawPart& drawing() { return *draw_; }
    AnimationPart& animation() { return *animation_; }

private:
    Engine& engine_;
    std::unique_ptr<AudioPart> audio_;
    std::unique_ptr<PhysicsPart> physics_;
    std::unique_ptr<DrawPart> draw_;
    std::unique_ptr<AnimationPart> animation_;
};

}  // namespace engine
