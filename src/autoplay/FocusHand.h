#pragma once
// The hands of autoplay without a pointer: keys pressed through the engine's replay (the
// real input path), one at a time, each down for a few frames. With the keys the hand moves
// the focus where it wants it; with one switch it only waits for the scan to come there
// and presses Space.
#include "platform/input/Input.h"
#include "platform/ui/UiFocus.h"
#include <optional>

namespace engine {
class Engine;
}

enum class Hands { Touch, Keys, Switch };

class FocusHand {
public:
    static constexpr double kGap = 3.0 / 60;  // between a key's down and up, and after the up

    // A key's down and up are queued; nothing more until both have come and gone.
    void press(engine::Engine& e, engine::Key key);
    bool busy(double now) const { return now < freeAt_; }
    // The focus now, if any.
    static std::optional<engine::UiFocus::Target> focused();
    // Whether the focus is on the button at this object path.
    static bool onButton(const std::string& path);

private:
    double freeAt_ = 0;
};
