#include "platform/base/Clipboard.h"
#include <SDL.h>
#include <mutex>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// The asynchronous clipboard needs a secure page and the player's gesture; where it
// refuses, a hidden text area and the copy command still reach the system's clipboard.
EM_JS(int, CopyOnPage, (const char* words), {
    var text = UTF8ToString(words);
    function byCommand() {
        var area = document.createElement('textarea');
        area.value = text;
        area.readOnly = true;
        area.style.position = 'fixed';
        area.style.opacity = '0';
        document.body.appendChild(area);
        area.select();
        var done = false;
        try { done = document.execCommand('copy'); } catch (e) {}
        document.body.removeChild(area);
        return done;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch(byCommand);
        return 1;
    }
    return byCommand() ? 1 : 0;
});
#endif

namespace engine::Clipboard {
namespace {
// The process's own copy: one clipboard for the one player, whatever engine asks.
std::mutex& Guard() {
    static std::mutex m;
    return m;
}
std::string& Kept() {
    static std::string text;
    return text;
}
}  // namespace

bool Set(const std::string& text) {
    {
        std::lock_guard lock(Guard());
        Kept() = text;
    }
#ifdef __EMSCRIPTEN__
    return CopyOnPage(text.c_str()) != 0;
#else
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
#endif
}

std::string Get() {
#ifndef __EMSCRIPTEN__
    // The browser's clipboard is read only by a paste into a field (TextEntry's), never here.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string words = text ? text : "";
        SDL_free(text);
        if (!words.empty()) return words;
    }
#endif
    std::lock_guard lock(Guard());
    return Kept();
}

}  // namespace engine::Clipboard
