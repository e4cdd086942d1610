/*
 * Passes each call from the engine to the drawing, physics, audio or animation part that does the
 * work. Drawing also handles window events, frame timing and screenshots. The engine calls open
 * before its first frame and close in its destructor.
 */
#include "platform/app/EngineServices.h"
#include "platform/app/Engine.h"
#include "platform/app/EngineParts.h"
#include "platform/base/StartupTrace.h"

namespace engine {

// Runs while the Engine is still being constructed, so no part's constructor may use the members
// Engine declares after services_.
EngineServices::EngineServices(Engine& e)
    : engine_(e),
      audio_(std::make_unique<AudioPart>(e)),
      physics_(std::make_unique<PhysicsPart>(e)),
      draw_(std::make_unique<DrawPart>(e)),
      animation_(std::make_unique<AnimationPart>(e)) {}

// Defined here because unique_ptr needs the complete part types to delete them.
EngineServices::~EngineServices() = default;

// Stops at the first part that fails and leaves those already opened to close().
bool EngineServices::open() {
    if (!draw_->open()) return false;
    StartupTrace::Step("drawing opened");
    if (!physics_->open()) return false;
    StartupTrace::Step("physics opened");
    if (!audio_->open()) return false;
    StartupTrace::Step("audio opened");
    return true;
}
void EngineServices::close() {
    audio_->close();
    physics_->close();
    draw_->close();
}
void EngineServices::pollPlatformEvents() { draw_->pollEvents(); }
void EngineServices::physicsStep(float dt) { physics_->step(dt); }
void EngineServices::advanceAnimation(float dt, float unscaledDt) { animation_->advance(dt, unscaledDt); }
void EngineServices::draw() { draw_->draw(); }
void EngineServices::advanceAudio(double seconds) { audio_->advance(seconds); }
void EngineServices::waitForNextFrame() { draw_->waitForNextFrame(); }
void EngineServices::frameShown() { audio_->frameShown(); }
float EngineServices::realFrameSeconds() { return draw_->realFrameSeconds(); }
bool EngineServices::screenshot(const std::string& path) { return draw_->screenshot(path); }
bool EngineServices::writeAudio(const std::string& path) { return audio_->write(path); }

}  // namespace engine
