#include "autoplay/FocusHand.h"
#include "platform/app/Engine.h"
#include "platform/base/Time.h"
#include "platform/scene/Object.h"

using namespace engine;

void FocusHand::press(Engine& e, Key key) {
    double t = Time::time();
    ReplayScript::Line down;
    down.time = t + kGap;
    down.action = ReplayScript::Line::Action::KeyDown;
    down.key = key;
    ReplayScript::Line up = down;
    up.time = t + 2 * kGap;
    up.action = ReplayScript::Line::Action::KeyUp;
    e.replay().add(down);
    e.replay().add(up);
    freeAt_ = t + 3 * kGap;
}

std::optional<UiFocus::Target> FocusHand::focused() {
    UiFocus* f = UiFocus::current();
    return f ? f->focused() : std::nullopt;
}

bool FocusHand::onButton(const std::string& path) {
    UiFocus* f = UiFocus::current();
    Button* b = f ? f->focusedButton() : nullptr;
    return b && b->object().path() == path;
}
