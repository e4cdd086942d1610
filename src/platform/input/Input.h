#pragma once
// This frame's touches, pointer and keys. Sources (SDL events, a replay script) queue
// events; the frame loop applies them at the start of each frame. Screen positions are
// pixels with the origin at the bottom-left, y up.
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
    static int touchCount() { return static_cast<int>(s_touches.size()); }
    static Touch GetTouch(int index);
    // The pointer: the mouse, or the first touch while there is one.
    static Vec2 mousePosition() { return s_mouse; }
    static bool GetMouseButtonDown(int button) { return button == 0 && s_downThisFrame; }
    static bool GetMouseButton(int button) { return button == 0 && s_held; }
    static bool GetMouseButtonUp(int button) { return button == 0 && s_upThisFrame; }
    static bool GetKeyDown(Key k);
    // A mouse is pointing: the latest pointer event was a mouse's, not a finger's, so what
    // lies under mousePosition() is hovered (a finger lifted leaves nothing hovered).
    static bool mouseHovers() { return s_mouseHovers; }

    // Whether a mouse stands for the first touch (desktop play); on by default.
    static void SetMouseStandsForTouch(bool on) { s_mouseTouch = on; }
    static void Queue(const InputEvent& e) { s_queue.push_back(e); }
    // Start of frame: last frame's ended touches go, phases advance, queued events apply
    // (at most one change of state per finger per frame, so a quick tap still shows its
    // beginning and its end in two frames).
    static void BeginFrame();
    static void Reset();

private:
    static void apply(const InputEvent& e);
    static void applyQueued();
    static Touch* find(int id);
    static inline std::vector<Touch> s_touches;
    static inline std::deque<InputEvent> s_queue;
    static inline std::vector<Key> s_keys;
    static inline Vec2 s_mouse;
    static inline bool s_downThisFrame = false, s_upThisFrame = false, s_held = false, s_mouseTouch = true;
    static inline bool s_mouseButtonHeld = false;
    static inline bool s_mouseHovers = false;
};

}  // namespace engine
