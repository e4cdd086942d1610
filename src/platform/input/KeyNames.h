#pragma once
// The keys by the names SDL gives them ("Left", "Return", "Space", "Escape", "F1", "R"),
// for replay files and for scene data that binds keys.
#include "platform/input/Input.h"
#include <optional>
#include <string>

namespace engine {

class KeyNames {
public:
    // The key of an SDL key name; none for a key the engine does not read. Both shifts
    // are Shift, "Keypad Enter" is Return, "/" is Question (its key, unshifted).
    static std::optional<Key> Find(const std::string& name);
    // The name a replay file or a help card writes for it.
    static std::string Of(Key key);
};

}  // namespace engine
