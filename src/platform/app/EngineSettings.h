#pragma once
#include <cstdint>
#include <string>

namespace engine {

struct EngineSettings {
    bool headless = false;        // no window; fixed frame time; drawing only for a screenshot
    long frames = -1;             // quit after this many frames (-1: no limit)
    double seconds = -1;          // quit after this much game time (-1: no limit)
    float frameTime = 1.0f / 60;  // the fixed frame step of headless runs
    int width = 1280, height = 720;
    std::string dataDir;          // persistent data folder ("" = the per-user default)
    std::uint64_t seed = 20261223;
    std::string screenshot;       // PNG written after the last frame
    std::string audioOut;         // WAV of the headless mix
    std::string replay;           // touches from a file
    std::string dumpScene;        // JSON of the live objects at quit
    bool mouseStandsForTouch = true;
    std::string title = "Game";
    // The window's class (what a desktop file's StartupWMClass names) and its icon, a
    // picture of the assets; "" leaves the system's.
    std::string windowClass, windowIcon;
    std::string organisation = "Studio", application = "Game";  // name the per-user data folder
    bool validateData = true;     // check every scene and template file at start
    // Samples a pixel where the graphics offer them (smooth slanted edges); 1: off; 0: by
    // the graphics, 4 on a graphics card, 1 on a software rasterizer (whose samples cost
    // the processor their number of times each drawn pixel).
    int samples = 0;
};

}  // namespace engine
