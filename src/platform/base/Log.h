#pragma once
// The console log: information lines to standard output, errors to standard error,
// one line each, exactly the text given. Tests capture lines through a sink.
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
};

}  // namespace engine
