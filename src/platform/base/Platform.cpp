#include "platform/base/Platform.h"
#if defined(__GLIBC__)
#include <malloc.h>
#include <cstdlib>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_set>
#endif

namespace engine::Platform {

#ifdef __EMSCRIPTEN__

namespace {
struct FrameLoop {
    std::function<bool()> frame;
    std::function<void()> done;
};

void RunOneFrame(void* data) {
    auto* loop = static_cast<FrameLoop*>(data);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<FrameLoop> ending(loop);
    if (ending->done) ending->done();
}
}  // namespace

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    // The browser's frame clock paces the loop (0 fps: every animation frame); the
    // callback owns the loop until the last frame. The last 1 leaves main without
    // unwinding its stack.
    emscripten_set_main_loop_arg(RunOneFrame, new FrameLoop{std::move(frame), std::move(done)}, 0, 1);
}

void PersistData() {
    // One copy at a time; changes made meanwhile go with one more copy after it.
    EM_ASM({
        if (Module.persisting) {
            Module.persistAgain = true;
            return;
        }
        Module.persisting = true;
        (function copy() {
            FS.syncfs(false, function(err) {
                if (err) console.error("saving to the browser's storage failed: " + err);
                if (Module.persistAgain) {
                    Module.persistAgain = false;
                    copy();
                } else {
                    Module.persisting = false;
                }
            });
        })();
    });
}

namespace {
// The files of web/late-files.txt not in yet: read at the first question, emptied when the
// page has written them all (web_files_arrived, called from the page's script).
struct Arrivals {
    bool read = false;
    std::unordered_set<std::string> waiting;
};
Arrivals& arrivals() {
    static Arrivals a;
    if (!a.read) {
        a.read = true;
        std::ifstream list("/late-files.txt");
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) a.waiting.insert(line);
    }
    return a;
}
}  // namespace

bool StillArriving(const std::string& file) {
    Arrivals& a = arrivals();
    return !a.waiting.empty() && a.waiting.count(std::filesystem::path(file).lexically_normal().string()) > 0;
}

bool AllArrived() {
    if (arrivals().waiting.empty()) return true;
    EM_ASM({ if (Module.waitingForPictures) Module.waitingForPictures(); });
    return false;
}

void LeavePage() {
    EM_ASM({ if (Module.leavePage) Module.leavePage(); });
}

float FingertipPixels() {
    return static_cast<float>(EM_ASM_DOUBLE({
        var c = Module.canvas;
        if (!window.matchMedia('(pointer: coarse)').matches || !c || !c.clientWidth) return 0;
        return 44 * c.width / c.clientWidth;
    }));
}

std::string PageAddress() {
    char address[2048] = {};
    EM_ASM({ stringToUTF8(location.href.split('#')[0], $0, $1); }, address, static_cast<int>(sizeof address));
    return address;
}

void ShowNotice(const std::string& line) {
    EM_ASM({ if (Module.showNotice) Module.showNotice(UTF8ToString($0)); }, line.c_str());
}

#else

std::string PageAddress() { return ""; }
void ShowNotice(const std::string&) {}
bool StillArriving(const std::string&) { return false; }
bool AllArrived() { return true; }
void LeavePage() {}
float FingertipPixels() { return 0; }

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {
    }
    if (done) done();
}

void PersistData() {}

#endif

void KeepTheHeapSmall() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it to the largest block freed so far,
    // after which blocks of a picture's size would stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // glibc gives each thread that allocates a heap of its own, up to eight a core, and
    // keeps what they free; one shared heap keeps 4 to 7 MiB less in a level. The threads
    // that allocate much (picture readers) take large blocks, which skip the heap anyway.
    // The player's own MALLOC_ARENA_MAX is kept.
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine::Platform

#ifdef __EMSCRIPTEN__
// The page wrote the late files in their places.
extern "C" EMSCRIPTEN_KEEPALIVE void web_files_arrived() { engine::Platform::arrivals().waiting.clear(); }
#endif
