// Log lines: a carriage return from a text with Windows line ends never reaches the console raw.
#include "platform/base/Log.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

TEST(Log, ACarriageReturnIsShownNotSent) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& text) { lines.push_back(text); });
    Log::SetConsoleQuiet(true);
    Log::Error("no template named \"CubeBase\r\"");
    Log::Info("a\r\nb");
    Log::SetSink(nullptr);
    Log::SetConsoleQuiet(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"no template named \"CubeBase\\r\"", "a\\r\nb"}));
}
