#pragma once
// A line of text the player types, shown in a Text with a blinking caret at its end. While
// its object is active it has the keyboard: the characters typed (the keyboard layout's,
// through SDL's text input) go in, Backspace takes the last one out, Ctrl+V pastes the
// clipboard, Return submits; the letters, Space and Backspace are held from every other
// reader (a typed M does not mute the game). Only the `allowed` characters go in, pasted
// ones too (a code pasted from a chat keeps its letters and drops the rest).
//
// In the browser a phone shows its keyboard only for a page's own text field touched by
// the player: an invisible <input> lies over the field's rectangle, so a touch there
// raises the keyboard (and the phone's paste); its words are the field's.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include <string>

namespace engine {

class TextEntry : public Behaviour {
public:
    static void Describe(Fields<TextEntry>& f) {
        f.field("shown", &TextEntry::shown)
            .field("allowed", &TextEntry::allowed)
            .field("upperCase", &TextEntry::upperCase)
            .field("maxLength", &TextEntry::maxLength);
    }

    const std::string& value() const { return value_; }
    void setValue(const std::string& text);
    // Return was pressed in this frame (once a press).
    bool submitted() const { return submitted_; }
    // The words changed in this frame (typed, pasted, deleted).
    bool changed() const { return changed_; }

    Ref<Text> shown;        // where the words and the caret are drawn
    std::string allowed;    // the characters taken ("" = any but control characters)
    bool upperCase = false; // letters go in as capitals
    int maxLength = 64;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // `text` through the filter, appended; false when nothing of it went in.
    bool append(const std::string& text);
    void show();

    std::string value_;
    bool submitted_ = false, changed_ = false;
    double shownSince_ = 0;  // the caret blinks from the last change
};

}  // namespace engine
