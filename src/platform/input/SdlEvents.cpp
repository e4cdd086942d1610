/*
 * Drains SDL's event queue and turns mouse, finger and key events into Input events, placed in
 * drawable pixels from the bottom-left. They wait in Input's queue until Input::BeginFrame, so
 * Poll has to run first for them to count in that frame. Quit, size changes and F11 call their
 * handlers at once, if set.
 */
#include "platform/input/SdlEvents.h"
#include "platform/input/Input.h"
#include <SDL.h>

namespace engine {

void SdlEvents::Poll(int w, int h, float scale, const Handlers& handlers) {
    SDL_Event ev;
    // Scaled to pixels first, then flipped: with h 1440 and scale 2, a y of 100 becomes 1240.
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
                // Input treats button 0 as the primary one; whatever is neither left nor right
                // becomes 2.
                int button = ev.button.button == SDL_BUTTON_LEFT ? 0 : (ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
                Input::Queue({ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, button,
                              mousePos(ev.button.x, ev.button.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so the pixel scale plays
                // no part: y 0.25 with h 1440 becomes 1080.
                Vec2 p{ev.tfinger.x * w, (1.0f - ev.tfinger.y) * h};
                auto kind = ev.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                          : ev.type == SDL_FINGERUP   ? InputEvent::Kind::TouchUp
                                                      : InputEvent::Kind::TouchMove;
                Input::Queue({kind, static_cast<int>(ev.tfinger.fingerId), p});
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats; only its first press counts.
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_ESCAPE) Input::Queue({InputEvent::Kind::KeyDown, 0, {}, Key::Escape});
                if (ev.key.keysym.sym == SDLK_AC_BACK) Input::Queue({InputEvent::Kind::KeyDown, 0, {}, Key::Back});
                if (ev.key.keysym.sym == SDLK_F11 && handlers.fullScreen) handlers.fullScreen();
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
