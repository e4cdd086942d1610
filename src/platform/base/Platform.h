#pragma once
// What differs between the desktop build and the browser build (WebAssembly), in one
// place; the rest of the engine reads the same for both.
#include <functional>
#include <string>

namespace engine::Platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowser = true;
// WebGL 2 speaks GLSL ES 3.00, and its fragment shaders have no default float precision.
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr bool kBrowser = false;
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

// Runs `frame` until it returns false, then `done`. On the desktop this is a loop; in a
// browser each frame is a callback of the page's frame clock (a page must never block),
// and this call never returns: the caller's stack (main's objects) stays as it is.
void RunFrames(std::function<bool()> frame, std::function<void()> done);

// Large blocks (decoded pictures; under a software rasterizer, textures too) get pages of
// their own and go back to the system when freed, rather than growing a heap that keeps
// its high-water mark after a scene's pictures have gone; and every thread shares one
// heap, so the picture readers' and the driver's threads leave no half-empty heaps of
// their own. Nothing in the browser, whose memory never shrinks.
void KeepTheHeapSmall();

// Called after the data folder was changed (a save, a rename): the browser build copies
// the folder to the page's storage, which outlives the page. Nothing on the desktop.
void PersistData();

// The browser build downloads its larger pictures after the first frame (web/late-files.txt):
// until then their files hold only a header (the picture's size), which is all a scene
// needs to load. A file still to come is not drawn (nothing, not a blank), and the file
// list's arrival counts as a change of each such picture. Never on the desktop.
bool StillArriving(const std::string& file);
// Every such file is in. A scene change waits for it (the page shows a loading bar
// meanwhile): a level or a story must never start without its pictures.
bool AllArrived();

// A fingertip's size in drawable pixels where the player touches a phone or a tablet (44
// CSS pixels, the guidelines' smallest touch target, at the page's pixel ratio): every
// button takes a press that near its middle. 0 where a mouse points (the desktop).
float FingertipPixels();

// The player leaves the game (the quit of the home panel): the desktop ends the program,
// a browser steps back out of the page (its history entry before the game's own).
void LeavePage();

// The page's address without its fragment ("https://host/game/"), for links that open the
// game at a place of its own ("...#level=CODE"); "" on the desktop.
std::string PageAddress();

// A line the page shows over the game for a while (a shared link that could not be
// opened): the browser has no terminal to say it in. Nothing on the desktop, where the
// line goes to standard error.
void ShowNotice(const std::string& line);

}  // namespace engine::Platform
