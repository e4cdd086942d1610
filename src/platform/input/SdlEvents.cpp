#include "platform/input/SdlEvents.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include <SDL.h>
#include <map>

namespace engine {
namespace {

// The controllers plugged in, by their joystick instance id.
std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> open;
    return open;
}

void QueueKey(Key k, bool down) { Input::Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, k}); }

// A controller stands in for the keys: the D-pad for the arrows, A for Return, B for
// Escape, Start for Space; the shoulders are keys of their own.
std::optional<Key> PadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_A: return Key::Return;
        case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START: return Key::Space;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        default: return std::nullopt;
    }
}

// The left stick pushed past this (of 32767) is an arrow held down; it lets go under the
// lower mark, so a stick resting near the mark does not flicker.
constexpr int kStickPressed = 20000, kStickReleased = 12000;

void StickAxis(const SDL_ControllerAxisEvent& a) {
    if (a.axis != SDL_CONTROLLER_AXIS_LEFTX && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    static std::map<std::pair<SDL_JoystickID, int>, int> pushed;  // -1, 0, 1 on each axis
    int& was = pushed[{a.which, a.axis}];
    int now = a.value > kStickPressed ? 1 : a.value < -kStickPressed ? -1 : (a.value > -kStickReleased && a.value < kStickReleased) ? 0 : was;
    if (now == was) return;
    bool x = a.axis == SDL_CONTROLLER_AXIS_LEFTX;
    auto key = [x](int side) { return x ? (side < 0 ? Key::Left : Key::Right) : (side < 0 ? Key::Up : Key::Down); };
    if (was != 0) QueueKey(key(was), false);
    if (now != 0) QueueKey(key(now), true);
    was = now;
}

void Keyboard(const SDL_KeyboardEvent& k, const SdlEvents::Handlers& handlers) {
    bool down = k.type == SDL_KEYDOWN;
    if (down && k.repeat) return;
    if (down && k.keysym.sym == SDLK_F11 && handlers.fullScreen) handlers.fullScreen();
    std::optional<Key> key = KeyNames::Find(SDL_GetKeyName(k.keysym.sym));
    // "?" is Shift and "/" on most layouts; SDL names the key "/", which Find takes as "?".
    if (key) QueueKey(*key, down);
}

}  // namespace

void SdlEvents::OpenControllers() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEvents::CloseControllers() {
    for (auto& [id, c] : Controllers()) SDL_GameControllerClose(c);
    Controllers().clear();
}

int SdlEvents::ControllerCount() { return static_cast<int>(Controllers().size()); }

void SdlEvents::Handle(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which))
                Controllers()[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = Controllers().find(ev.cdevice.which); it != Controllers().end()) {
                SDL_GameControllerClose(it->second);
                Controllers().erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto key = PadKey(ev.cbutton.button)) QueueKey(*key, ev.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            StickAxis(ev.caxis);
            break;
        default:
            break;
    }
}

void SdlEvents::Poll(int w, int h, float scale, const Handlers& handlers) {
    SDL_Event ev;
    auto mousePos = [&](int x, int y) { return Vec2{x * scale, h - y * scale}; };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                if (handlers.quit) handlers.quit();
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && handlers.resized) handlers.resized(ev.window.data1, ev.window.data2);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // real touches come as finger events
                Input::Queue({InputEvent::Kind::MouseMove, 0, mousePos(ev.motion.x, ev.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                int button = ev.button.button == SDL_BUTTON_LEFT ? 0 : (ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
                Input::Queue({ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, button,
                              mousePos(ev.button.x, ev.button.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vec2 p{ev.tfinger.x * w, (1.0f - ev.tfinger.y) * h};
                auto kind = ev.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                          : ev.type == SDL_FINGERUP   ? InputEvent::Kind::TouchUp
                                                      : InputEvent::Kind::TouchMove;
                Input::Queue({kind, static_cast<int>(ev.tfinger.fingerId), p});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                Keyboard(ev.key, handlers);
                break;
            case SDL_TEXTINPUT:
                Input::Queue({InputEvent::Kind::Text, 0, {}, Key::Escape, ev.text.text});
                break;
            default:
                Handle(ev);
                break;
        }
    }
}

}  // namespace engine
