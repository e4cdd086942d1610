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
    bool infoToError = false;
    static constexpr bool kInherited = true;
};
LogSettings& settings() { return Context::current().slot<LogSettings>(); }
void write(LogLevel level, std::string_view text) {
    // A carriage return from a text with Windows line ends would send the terminal's
    // cursor back over the line, an escape byte from a file start a terminal command.
    const std::string line = Log::Printable(text, true);
    const LogSettings& to = settings();
    if (to.sink) to.sink(level, line);
    if (to.quiet) return;
    FILE* out = level == LogLevel::Info && !to.infoToError ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
}  // namespace

void Log::Info(std::string_view text) { write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { write(LogLevel::Error, text); }
Log::Sink Log::SetSink(Sink sink) { return std::exchange(settings().sink, std::move(sink)); }
bool Log::SetConsoleQuiet(bool quiet) { return std::exchange(settings().quiet, quiet); }
void Log::SetInfoToStandardError(bool toError) { settings().infoToError = toError; }

std::string Log::Printable(std::string_view text, bool keepLineFeeds) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte != 0x7f) || c == '\t' || (c == '\n' && keepLineFeeds)) out += c;
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
    }
    return out;
}

}  // namespace engine
