#include "platform/app/EngineServices.h"
#include "platform/app/Engine.h"

namespace engine {

bool EngineServices::open() { return true; }
void EngineServices::close() {}
void EngineServices::pollPlatformEvents() {}
void EngineServices::physicsStep(float) {}
void EngineServices::advanceAnimation(float, float) {}
void EngineServices::draw() {}
void EngineServices::advanceAudio(double) {}
void EngineServices::waitForNextFrame() {}
float EngineServices::realFrameSeconds() { return engine_.settings().frameTime; }
bool EngineServices::screenshot(const std::string&) { return false; }
bool EngineServices::writeAudio(const std::string&) { return false; }

}  // namespace engine
