#include "platform/base/Log.h"
#include <cstdio>

namespace engine {
namespace {
Log::Sink g_sink;
bool g_quiet = false;
void write(LogLevel level, std::string_view text) {
    // A carriage return from a text with Windows line ends would send the terminal's
    // cursor back over the line: it is shown as \r instead.
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        if (c == '\r') line += "\\r";
        else line += c;
    }
    if (g_sink) g_sink(level, line);
    if (g_quiet) return;
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
}  // namespace

void Log::Info(std::string_view text) { write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { write(LogLevel::Error, text); }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
void Log::SetConsoleQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
