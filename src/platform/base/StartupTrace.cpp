#include "platform/base/StartupTrace.h"
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace engine::StartupTrace {
namespace {

// The trace is of the one process's start (main's engine): on from Enable to the first
// End. Atomic, since every engine ends it after each frame, on whichever thread runs it.
std::atomic<bool> g_on{false};
double g_lastMs = 0;

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The process's start on the monotonic clock: the kernel gives it in clock ticks since
// boot (field 22 of /proc/self/stat), so it is known to a tick (10 ms); the uptime
// read beside it turns it into the monotonic clock's time. -1 where there is no /proc.
double processStartMs() {
#if defined(__linux__)
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double bootMs = double(boot.tv_sec) * 1e3 + double(boot.tv_nsec) / 1e6;
    return nowMs() - (bootMs - double(ticks) * 1e3 / double(sysconf(_SC_CLK_TCK)));
#else
    return -1;
#endif
}

double g_startMs = 0;

}  // namespace

void Enable() {
    if (g_on) return;
    g_on = true;
    const double now = nowMs();
    const double start = processStartMs();
    g_startMs = start >= 0 ? start : now;
    g_lastMs = g_startMs;
    Step("process start to main (to a clock tick)");
}

void End() {
    if (g_on) g_on = false;
}

void Step(std::string_view what) {
    if (!g_on) return;
    const double now = nowMs();
    std::fprintf(stderr, "start-up %8.1f ms %+8.1f ms  %.*s\n", now - g_startMs, now - g_lastMs, int(what.size()),
                 what.data());
    g_lastMs = now;
}

}  // namespace engine::StartupTrace
