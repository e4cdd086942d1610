// Every test program waits at exit, for up to two seconds, until it is down to its main
// thread. The graphics driver joins its rasterizer threads when a context goes, but a
// joined thread stays listed in /proc/self/task for a moment while the kernel finishes
// it; LeakSanitizer's end-of-run check, which stops and scans every listed thread, can
// die on such a half-gone thread ("Tracer caught signal 11"), far more often on a busy
// machine with many cores. Waiting here costs nothing when the threads are already gone.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

namespace {

int listedThreads() {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/self/task", error);
    if (error) return 1;
    return static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator{}));
}

void waitForTheOtherThreads() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (listedThreads() > 1 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Registered while the program starts, so it runs after the tests' own teardown and
// before the sanitizer's check, which registered itself earlier still.
[[maybe_unused]] const int registered = std::atexit(waitForTheOtherThreads);

}  // namespace
