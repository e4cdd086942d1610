// The game's window on a desktop: never larger than the display's usable area at start,
// the same shape where it has to shrink, and full screen and back with F11.
#include "platform/input/SdlEvents.h"
#include "platform/render/WindowFit.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <SDL.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::WindowFit;
using engine::WindowSize;

TEST(Window, OpensNoLargerThanTheUsableAreaAndKeepsItsShape) {
    struct Case {
        const char* name;
        WindowSize asked, usable, opens;
    } cases[] = {
        {"a 4:3 display less its panel", {1280, 720}, {1024, 740}, {1024, 576}},
        {"a low wide display", {1280, 720}, {1600, 600}, {1066, 600}},
        {"room enough", {1280, 720}, {1920, 1040}, {1280, 720}},
        {"exactly the usable area", {1280, 720}, {1280, 720}, {1280, 720}},
        {"usable area unknown", {1280, 720}, {0, 0}, {1280, 720}},
        {"a phone's shape on a small screen", {2340, 1080}, {1366, 728}, {1366, 630}},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowFit::Fit(c.asked, c.usable), c.opens) << c.name;
}

TEST(Window, F11AsksForFullScreen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    int asked = 0;
    for (SDL_Keycode key : {SDLK_F11, SDLK_F10, SDLK_F11}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    engine::SdlEvents::Poll(100, 100, 1, {.fullScreen = [&] { ++asked; }});
    EXPECT_EQ(asked, 2);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

namespace {

// A virtual X display of the given size for the length of a test; none if the X server
// is not installed.
struct SmallDisplay {
    pid_t server = -1;
    std::string name;
    explicit SmallDisplay(const char* screen) {
        if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
        int number = 150 + ::getpid() % 700;
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        server = ::fork();
        if (server == 0) {
            ::execlp("Xvfb", "Xvfb", (":" + std::to_string(number)).c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::exists(socket)) name = ":" + std::to_string(number);
    }
    ~SmallDisplay() {
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    }
};

// The size of a PNG file's picture.
WindowSize PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), 24)) return {};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

}  // namespace

// The real window on a 1024 x 768 X display: asked for 1280 x 720, it opens at 16:9 inside.
TEST(Window, FitsASmallDisplay) {
    SmallDisplay display("1024x768x24");
    if (display.name.empty()) GTEST_SKIP() << "no Xvfb to make a small display";
    TempFolder folder("window");
    const std::string& dir = folder.path();
    std::string png = dir + "/window.png";
    std::string cmd = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display.name +
                      " ALSOFT_CONF=/dev/null XDG_RUNTIME_DIR=/tmp " + std::string(PENGUIN_EXE) + " --size 1280x720 --seconds 1" +
                      " --screenshot " + png + " --data-dir " + dir + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    WindowSize shown = PngSize(png);
    EXPECT_EQ(shown, (WindowSize{1024, 576}));
}
