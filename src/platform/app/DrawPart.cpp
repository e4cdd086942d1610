#include "platform/app/EngineParts.h"
#include "platform/app/Engine.h"

namespace engine {

struct DrawPart::State {};
DrawPart::DrawPart(Engine& e) : engine(e) {}
DrawPart::~DrawPart() = default;
bool DrawPart::open() { return true; }
void DrawPart::close() {}
void DrawPart::pollEvents() {}
void DrawPart::draw() {}
bool DrawPart::screenshot(const std::string&) { return false; }
float DrawPart::realFrameSeconds() { return engine.settings().frameTime; }
void DrawPart::waitForNextFrame() {}

}  // namespace engine
