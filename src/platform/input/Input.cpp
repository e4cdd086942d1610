#include "platform/input/Input.h"
#include <algorithm>
#include <set>

namespace engine {

namespace {
constexpr int kMouseFinger = -1;  // the touch a mouse stands for
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return s_touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(Key k) { return std::find(s_keys.begin(), s_keys.end(), k) != s_keys.end(); }

bool Input::GetKey(Key k) { return s_held_keys[static_cast<size_t>(k)]; }

void Input::TakeKeyDown(Key k) { s_keys.erase(std::remove(s_keys.begin(), s_keys.end(), k), s_keys.end()); }

Touch* Input::find(int id) {
    for (auto& t : s_touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Input::Reset() {
    s_touches.clear();
    s_queue.clear();
    s_keys.clear();
    s_held_keys.assign(static_cast<size_t>(Key::Count), false);
    s_mouse = {};
    s_downThisFrame = s_upThisFrame = s_held = s_mouseButtonHeld = s_mouseHovers = s_pointerIsSwitch = false;
}

// This frame's events, each finger's first change only: a second change of a finger and
// whatever follows it wait for the next frame.
void Input::applyQueued() {
    std::set<int> changed;  // fingers whose state changed this frame
    std::deque<InputEvent> later;
    while (!s_queue.empty()) {
        InputEvent e = s_queue.front();
        s_queue.pop_front();
        bool isTouch = e.kind == InputEvent::Kind::TouchDown || e.kind == InputEvent::Kind::TouchUp ||
                       e.kind == InputEvent::Kind::TouchCancel;
        bool mouseAsTouch = s_mouseTouch && (e.kind == InputEvent::Kind::MouseDown || e.kind == InputEvent::Kind::MouseUp) && e.id == 0;
        int finger = mouseAsTouch ? kMouseFinger : e.id;
        if ((isTouch || mouseAsTouch) && changed.count(finger)) {
            later.push_back(e);
            // Keep the order of whatever follows for the same finger.
            while (!s_queue.empty()) { later.push_back(s_queue.front()); s_queue.pop_front(); }
            break;
        }
        if (isTouch || mouseAsTouch) changed.insert(finger);
        apply(e);
    }
    s_queue = std::move(later);
}

void Input::BeginFrame() {
    s_touches.erase(std::remove_if(s_touches.begin(), s_touches.end(), [](const Touch& t) {
                        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                    }),
                    s_touches.end());
    for (auto& t : s_touches) t.phase = TouchPhase::Stationary;
    s_downThisFrame = s_upThisFrame = false;
    s_keys.clear();

    // Most frames have no events: an empty queue makes no sets and no deques.
    if (!s_queue.empty()) applyQueued();

    // The first touch stands for the primary pointer.
    if (!s_touches.empty()) s_mouse = s_touches.front().position;
    s_held = s_mouseButtonHeld || std::any_of(s_touches.begin(), s_touches.end(), [](const Touch& t) {
                 return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
             });
}

void Input::apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (s_pointerIsSwitch) {
        bool finger = (e.kind == K::TouchDown || e.kind == K::TouchUp || e.kind == K::TouchMove || e.kind == K::TouchCancel) &&
                      e.id != kKeyFinger;
        bool button = (e.kind == K::MouseDown || e.kind == K::MouseUp) && e.id == 0;
        if (finger || button) {
            if (e.kind == K::TouchDown || e.kind == K::MouseDown) apply({K::KeyDown, 0, {}, Key::Space});
            if (e.kind == K::TouchUp || e.kind == K::TouchCancel || e.kind == K::MouseUp) apply({K::KeyUp, 0, {}, Key::Space});
            return;
        }
    }
    switch (e.kind) {
        case K::TouchDown:
            if (e.id != kMouseFinger) s_mouseHovers = false;
            if (!find(e.id)) {
                s_touches.push_back({e.id, e.position, TouchPhase::Began});
                if (s_touches.size() == 1) s_downThisFrame = true;
            }
            break;
        case K::TouchMove:
            if (Touch* t = find(e.id)) {
                if (t->phase != TouchPhase::Began && !(t->position == e.position)) t->phase = TouchPhase::Moved;
                t->position = e.position;
            }
            break;
        case K::TouchUp:
            if (Touch* t = find(e.id)) {
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                s_upThisFrame = true;
            }
            break;
        case K::TouchCancel:
            if (Touch* t = find(e.id)) t->phase = TouchPhase::Canceled;
            break;
        case K::MouseMove:
            s_mouse = e.position;
            s_mouseHovers = true;
            if (s_mouseTouch) apply({K::TouchMove, kMouseFinger, e.position});
            break;
        case K::MouseDown:
            s_mouse = e.position;
            s_mouseHovers = true;
            if (e.id != 0) break;
            s_mouseButtonHeld = true;
            s_downThisFrame = true;
            if (s_mouseTouch) apply({K::TouchDown, kMouseFinger, e.position});
            break;
        case K::MouseUp:
            s_mouse = e.position;
            if (e.id != 0) break;
            s_mouseButtonHeld = false;
            s_upThisFrame = true;
            if (s_mouseTouch) apply({K::TouchUp, kMouseFinger, e.position});
            break;
        case K::KeyDown:
            s_keys.push_back(e.key);
            s_held_keys[static_cast<size_t>(e.key)] = true;
            break;
        case K::KeyUp:
            s_held_keys[static_cast<size_t>(e.key)] = false;
            break;
    }
}

}  // namespace engine
