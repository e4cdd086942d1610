#pragma once
// The system's clipboard, for words the player shares (a code to paste into a chat).
// The desktop's is SDL's; the browser's is the page's (navigator.clipboard, or a copy
// command where that is refused). Where neither answers (no window, a browser that keeps
// its clipboard to itself) the last words set in this process stand for it, so a copy
// can always be pasted back inside the game.
#include <string>

namespace engine::Clipboard {

// True when the system's clipboard took the words (they are kept here either way).
bool Set(const std::string& text);
// The clipboard's words: the system's where it can be read, else the last set here.
std::string Get();

}  // namespace engine::Clipboard
