// libFuzzer target for the replay reader: any text is read without a crash; every line it
// keeps has a finite time and place, and the lines come in time order.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Log.h"
#include "platform/input/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleQuiet(true);
        return true;
    }();
    (void)quiet;
    engine::ReplayScript replay;
    replay.parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    double last = 0;
    for (const auto& l : replay.lines()) {
        if (!std::isfinite(l.time) || l.time < last || !std::isfinite(l.position.x) || !std::isfinite(l.position.y)) std::abort();
        if (l.finger < 0) std::abort();
        last = l.time;
    }
    return 0;
}
