#include "platform/base/Log.h"
#include "platform/base/Context.h"
#include <cstdio>
#include <utility>

namespace engine {
namespace {
// The bound context's sink: a test hears its own simulation. An engine's context takes
// them from the context bound where it is made.
struct LogSettings {
    Log::Sink sink;
    bool quiet = false;
    static constexpr bool kInherited = true;
};
LogSettings& settings() { return Context::current().slot<LogSettings>(); }
void write(LogLevel level, std::string_view text) {
    // A carriage return from a text with Windows line ends would send the terminal's
    // cursor back over the line: it is shown as \r instead.
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        if (c == '\r') line += "\\r";
        else line += c;
    }
    const LogSettings& to = settings();
    if (to.sink) to.sink(level, line);
    if (to.quiet) return;
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
}  // namespace

void Log::Info(std::string_view text) { write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { write(LogLevel::Error, text); }
Log::Sink Log::SetSink(Sink sink) { return std::exchange(settings().sink, std::move(sink)); }
bool Log::SetConsoleQuiet(bool quiet) { return std::exchange(settings().quiet, quiet); }

}  // namespace engine
