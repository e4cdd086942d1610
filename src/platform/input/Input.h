#pragma once
// This frame's touches, pointer and keys. Sources (SDL events, a replay script) queue
// events; the frame loop applies them at the start of each frame. Screen positions are
// pixels with the origin at the bottom-left, y up.
#include "platform/base/Context.h"
#include "platform/base/Math.h"
#include <deque>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The keys the engine reads, named as SDL names them (KeyNames.h). A game controller's
// buttons arrive as the keys they stand for (the D-pad as arrows, A as Return, B as
// Escape, Start as Space) and its shoulders as keys of their own.
enum class Key {
    Escape, Back, Left, Right, Up, Down, Tab, Return, Space, Shift, F1, Question, Backspace,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    PadLeftShoulder, PadRightShoulder, Ctrl,
    Count
};

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text } kind;
    int id = 0;  // finger id, mouse button
    Vec2 position;
    Key key = Key::Escape;
    std::string text{};  // of Text: the characters typed (UTF-8), as the keyboard's layout made them
};

class Input {
public:
    static int touchCount() { return static_cast<int>(st().touches.size()); }
    static Touch GetTouch(int index);
    // The pointer: the mouse, or the first touch while there is one.
    static Vec2 mousePosition() { return st().mouse; }
    static bool GetMouseButtonDown(int button) { return button == 0 && st().downThisFrame; }
    static bool GetMouseButton(int button) { return button == 0 && st().held; }
    static bool GetMouseButtonUp(int button) { return button == 0 && st().upThisFrame; }
    // Pressed in this frame (and not taken yet by an earlier reader this frame).
    static bool GetKeyDown(Key k);
    // Held down now.
    static bool GetKey(Key k);
    // Whether any key went down this frame.
    static bool AnyKeyDown() { return !st().keys.empty(); }
    // Takes this frame's press of the key, so that readers after this one do not see it
    // (a carried piece's Escape puts it back instead of leaving the screen).
    static void TakeKeyDown(Key k);

    // The characters typed this frame (UTF-8), in order: what the keyboard's layout made of
    // the keys, apart from the keys themselves (SDL's text input; a replay's "type" lines).
    static const std::string& typed() { return st().typed; }
    // A text field or a card over the screen holds keys for itself while it is open: no
    // GetKeyDown sees them (typing an M must not mute the game, Escape closes the card and
    // not the panel under it), only their holder through GetHeldKeyDown. The last to hold
    // a key has it; Release gives back every key of that holder.
    static void Hold(const void* holder, Key k);
    static void Release(const void* holder);
    static bool GetHeldKeyDown(const void* holder, Key k);
    // Escape and the phone's back key together, as a card over the screen holds them: it
    // closes, and nothing under it goes back.
    static void HoldBack(const void* holder) {
        Hold(holder, Key::Escape);
        Hold(holder, Key::Back);
    }
    static bool GetHeldBackDown(const void* holder) { return GetHeldKeyDown(holder, Key::Escape) || GetHeldKeyDown(holder, Key::Back); }
    // A mouse is pointing: the latest pointer event was a mouse's, not a finger's, so what
    // lies under mousePosition() is hovered (a finger lifted leaves nothing hovered).
    static bool mouseHovers() { return st().mouseHovers; }

    // The finger a game's own code moves for the keys (a piece carried by the arrows), told
    // apart from the player's fingers.
    static constexpr int kKeyFinger = 1000;
    // One-switch play: every press of the mouse or of a finger (not kKeyFinger) is the
    // switch, which is Space; it then touches nothing on the screen.
    static void SetPointerIsSwitch(bool on) { st().pointerIsSwitch = on; }
    static bool pointerIsSwitch() { return st().pointerIsSwitch; }

    // Whether a mouse stands for the first touch (desktop play); on by default.
    static void SetMouseStandsForTouch(bool on) { st().mouseTouch = on; }
    static void Queue(const InputEvent& e) { st().queue.push_back(e); }
    // Start of frame: last frame's ended touches go, phases advance, queued events apply
    // (at most one change of state per finger per frame, so a quick tap still shows its
    // beginning and its end in two frames).
    static void BeginFrame();
    static void Reset();

private:
    static void apply(const InputEvent& e);
    static void applyQueued();
    static Touch* find(int id);
    static bool pressed(Key k);
    // The bound context's input (platform/base/Context.h): each simulation has its own.
    struct State {
        std::vector<Touch> touches;
        std::deque<InputEvent> queue;
        std::vector<Key> keys;
        std::string typed;
        std::vector<std::pair<const void*, Key>> holds;  // Hold's, latest last
        std::vector<bool> heldKeys = std::vector<bool>(static_cast<size_t>(Key::Count), false);
        Vec2 mouse;
        bool downThisFrame = false, upThisFrame = false, held = false, mouseTouch = true;
        bool mouseButtonHeld = false;
        bool mouseHovers = false;
        bool pointerIsSwitch = false;
    };
    static State& st() { return Context::current().slot<State>(); }
};

}  // namespace engine
