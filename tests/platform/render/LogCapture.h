/*
 * Sorts log lines into errors and everything else while an instance lives, so tests can compare
 * exact messages.
 */
#pragma once
// Collects the log's lines while alive, keeping the console quiet.
#include "platform/base/Log.h"
#include <string>
#include <vector>

struct LogCapture {
    std::vector<std::string> errors, infos;
    LogCapture() {
        engine::Log::SetConsoleQuiet(true);
        // The sink captures this, so the destructor must remove it.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : infos).push_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetConsoleQuiet(false);
    }
};
