#include "platform/input/Input.h"
#include <algorithm>
#include <set>

namespace engine {

namespace {
constexpr int kMouseFinger = -1;  // the touch a mouse stands for
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return st().touches[static_cast<size_t>(index)];
}

bool Input::pressed(Key k) { return std::find(st().keys.begin(), st().keys.end(), k) != st().keys.end(); }

bool Input::GetKeyDown(Key k) {
    const auto& held = st().holds;
    if (std::any_of(held.begin(), held.end(), [k](const auto& h) { return h.second == k; })) return false;
    return pressed(k);
}

void Input::Hold(const void* holder, Key k) {
    auto& held = st().holds;
    held.erase(std::remove(held.begin(), held.end(), std::pair{holder, k}), held.end());
    held.emplace_back(holder, k);
}

void Input::Release(const void* holder) {
    auto& held = st().holds;
    held.erase(std::remove_if(held.begin(), held.end(), [holder](const auto& h) { return h.first == holder; }), held.end());
}

bool Input::GetHeldKeyDown(const void* holder, Key k) {
    const auto& held = st().holds;
    auto last = std::find_if(held.rbegin(), held.rend(), [k](const auto& h) { return h.second == k; });
    return last != held.rend() && last->first == holder && pressed(k);
}

bool Input::GetKey(Key k) { return st().heldKeys[static_cast<size_t>(k)]; }

void Input::TakeKeyDown(Key k) { st().keys.erase(std::remove(st().keys.begin(), st().keys.end(), k), st().keys.end()); }

Touch* Input::find(int id) {
    for (auto& t : st().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Input::Reset() {
    st().touches.clear();
    st().queue.clear();
    st().keys.clear();
    st().typed.clear();
    st().holds.clear();
    st().heldKeys.assign(static_cast<size_t>(Key::Count), false);
    st().mouse = {};
    st().downThisFrame = st().upThisFrame = st().held = st().mouseButtonHeld = st().mouseHovers = st().pointerIsSwitch = false;
}

// This frame's events, each finger's first change only: a second change of a finger and
// whatever follows it wait for the next frame.
void Input::applyQueued() {
    std::set<int> changed;  // fingers whose state changed this frame
    std::deque<InputEvent> later;
    while (!st().queue.empty()) {
        InputEvent e = st().queue.front();
        st().queue.pop_front();
        bool isTouch = e.kind == InputEvent::Kind::TouchDown || e.kind == InputEvent::Kind::TouchUp ||
                       e.kind == InputEvent::Kind::TouchCancel;
        bool mouseAsTouch = st().mouseTouch && (e.kind == InputEvent::Kind::MouseDown || e.kind == InputEvent::Kind::MouseUp) && e.id == 0;
        int finger = mouseAsTouch ? kMouseFinger : e.id;
        if ((isTouch || mouseAsTouch) && changed.count(finger)) {
            later.push_back(e);
            // Keep the order of whatever follows for the same finger.
            while (!st().queue.empty()) { later.push_back(st().queue.front()); st().queue.pop_front(); }
            break;
        }
        if (isTouch || mouseAsTouch) changed.insert(finger);
        apply(e);
    }
    st().queue = std::move(later);
}

void Input::BeginFrame() {
    st().touches.erase(std::remove_if(st().touches.begin(), st().touches.end(), [](const Touch& t) {
                        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                    }),
                    st().touches.end());
    for (auto& t : st().touches) t.phase = TouchPhase::Stationary;
    st().downThisFrame = st().upThisFrame = false;
    st().keys.clear();
    st().typed.clear();

    // Most frames have no events: an empty queue makes no sets and no deques.
    if (!st().queue.empty()) applyQueued();

    // The first touch stands for the primary pointer.
    if (!st().touches.empty()) st().mouse = st().touches.front().position;
    st().held = st().mouseButtonHeld || std::any_of(st().touches.begin(), st().touches.end(), [](const Touch& t) {
                 return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
             });
}

void Input::apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (st().pointerIsSwitch) {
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
            if (e.id != kMouseFinger) st().mouseHovers = false;
            if (!find(e.id)) {
                st().touches.push_back({e.id, e.position, TouchPhase::Began});
                if (st().touches.size() == 1) st().downThisFrame = true;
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
                st().upThisFrame = true;
            }
            break;
        case K::TouchCancel:
            if (Touch* t = find(e.id)) t->phase = TouchPhase::Canceled;
            break;
        case K::MouseMove:
            st().mouse = e.position;
            st().mouseHovers = true;
            if (st().mouseTouch) apply({K::TouchMove, kMouseFinger, e.position});
            break;
        case K::MouseDown:
            st().mouse = e.position;
            st().mouseHovers = true;
            if (e.id != 0) break;
            st().mouseButtonHeld = true;
            st().downThisFrame = true;
            if (st().mouseTouch) apply({K::TouchDown, kMouseFinger, e.position});
            break;
        case K::MouseUp:
            st().mouse = e.position;
            if (e.id != 0) break;
            st().mouseButtonHeld = false;
            st().upThisFrame = true;
            if (st().mouseTouch) apply({K::TouchUp, kMouseFinger, e.position});
            break;
        case K::KeyDown:
            st().keys.push_back(e.key);
            st().heldKeys[static_cast<size_t>(e.key)] = true;
            break;
        case K::KeyUp:
            st().heldKeys[static_cast<size_t>(e.key)] = false;
            break;
        case K::Text:
            st().typed += e.text;
            break;
    }
}

}  // namespace engine
