// Log lines: a carriage return from a text with Windows line ends never reaches the console raw.
#include "platform/base/Log.h"
#include "support/LogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

TEST(Log, ACarriageReturnIsShownNotSent) {
    LogCapture log;
    Log::Error("no template named \"CubeBase\r\"");
    Log::Info("a\r\nb");
    std::vector<std::string> lines;
    for (const LogLine& l : log.lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"no template named \"CubeBase\\r\"", "a\\r\nb"}));
}
