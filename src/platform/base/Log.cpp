#include "platform/base/Log.h"
#include <cstdio>

namespace engine {
namespace {
Log::Sink g_sink;
bool g_quiet = false;
bool g_infoToError = false;
void write(LogLevel level, std::string_view text) {
    // A carriage return from a text with Windows line ends would send the terminal's
    // cursor back over the line, an escape byte from a file start a terminal command.
    const std::string line = Log::Printable(text, true);
    if (g_sink) g_sink(level, line);
    if (g_quiet) return;
    FILE* out = level == LogLevel::Info && !g_infoToError ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
}  // namespace

void Log::Info(std::string_view text) { write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { write(LogLevel::Error, text); }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
void Log::SetConsoleQuiet(bool quiet) { g_quiet = quiet; }
void Log::SetInfoToStandardError(bool toError) { g_infoToError = toError; }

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
