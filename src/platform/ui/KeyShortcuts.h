#pragma once
// Keys that press buttons by what the buttons do, written in scene data as
//   { "key": "R", "component": "Round", "operation": "Reset" }
// A key down presses the first shown, pressable button whose bound operations call that
// operation of that component type, as a tap would (sound, tint and all); with no such
// button shown the key does nothing, so a key never does what the screen does not offer.
// Bound by operation rather than by button, the keys follow a button that is renamed or
// moved. Keys the focus took this frame are not seen.
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include <string>
#include <vector>

namespace engine {

class Button;

struct KeyShortcut {
    Key key = Key::Escape;
    std::string component, operation;
};

template <> struct FieldReader<KeyShortcut> {
    static void read(const nlohmann::json& v, KeyShortcut& out, LoadContext& ctx);
};

class KeyShortcuts : public Component {
public:
    static void Describe(Fields<KeyShortcuts>& f) { f.field("shortcuts", &KeyShortcuts::shortcuts_); }

    // The button a key would press now, or null.
    Button* ButtonFor(Key key) const;
    const std::vector<KeyShortcut>& shortcuts() const { return shortcuts_; }

    void Update() override;

private:
    std::vector<KeyShortcut> shortcuts_;
};

}  // namespace engine
