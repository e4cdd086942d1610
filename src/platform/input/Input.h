#pragma once
// This frame's touches, pointer and keys. Sources (SDL events, a replay script) queue
// events; the frame loop applies them at the start of each frame. Screen positions are
// pixels with the origin at the bottom-left, y up.
#include "platform/base/Context.h"
#include "platform/base/Math.h"
#include <deque>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Back };

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown } kind;
    int id = 0;  // finger id, mouse button
    Vec2 position;
    Key key = Key::Escape;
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
    static bool GetKeyDown(Key k);
    // A mouse is pointing: the latest pointer event was a mouse's, not a finger's, so what
    // lies under mousePosition() is hovered (a finger lifted leaves nothing hovered).
    static bool mouseHovers() { return st().mouseHovers; }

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
    // The bound context's input (platform/base/Context.h): each simulation has its own.
    struct State {
        std::vector<Touch> touches;
        std::deque<InputEvent> queue;
        std::vector<Key> keys;
        Vec2 mouse;
        bool downThisFrame = false, upThisFrame = false, held = false, mouseTouch = true;
        bool mouseButtonHeld = false;
        bool mouseHovers = false;
    };
    static State& st() { return Context::current().slot<State>(); }
};

}  // namespace engine
