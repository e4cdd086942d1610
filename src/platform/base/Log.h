#pragma once
// The console log: information lines to standard output (or standard error, where standard
// output holds a result), errors to standard error, one line each, the text given with its
// control bytes escaped. Tests capture lines through a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // A sink sees every line (tests collect them); the console still gets them unless muted.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Each returns the setting it replaces, for a caller that puts it back.
    static Sink SetSink(Sink sink);
    static bool SetConsoleQuiet(bool quiet);
    // Information lines go to standard error too, leaving standard output to a tool's result.
    static void SetInfoToStandardError(bool toError);
    // `text` with every control byte but the tab shown as an escape (\r, \n, \x1b), so that
    // a file's bytes echoed to a terminal cannot move its cursor or change its colours;
    // line feeds stay when `keepLineFeeds`.
    static std::string Printable(std::string_view text, bool keepLineFeeds = false);
};

}  // namespace engine
