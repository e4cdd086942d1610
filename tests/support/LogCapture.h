#pragma once
// The one way a test hears the log: every line of the bound context's log while alive, the
// console quiet unless FIXTURE_LOG is set. An engine made while it is alive inherits it.
// When it goes, the context's log is as it found it.
#include "platform/base/Log.h"
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
    struct Heard {
        std::vector<LogLine> lines;
        std::vector<std::string> errors, infos;
    };
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();  // first: the references below

public:
    explicit LogCapture(bool console = std::getenv("FIXTURE_LOG") != nullptr) {
        previousQuiet_ = engine::Log::SetConsoleQuiet(!console);
        previousSink_ = engine::Log::SetSink([heard = heard_](engine::LogLevel level, const std::string& line) {
            heard->lines.push_back({level, line});
            (level == engine::LogLevel::Error ? heard->errors : heard->infos).push_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink(std::move(previousSink_));
        engine::Log::SetConsoleQuiet(previousQuiet_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return heard_->lines; }
    std::vector<std::string>& errors = heard_->errors;
    std::vector<std::string>& infos = heard_->infos;
    int count(const std::string& text, std::optional<engine::LogLevel> level = std::nullopt) const {
        int n = 0;
        for (auto& l : heard_->lines) n += l.text == text && (!level || *level == l.level);
        return n;
    }
    int count(engine::LogLevel level) const {
        int n = 0;
        for (auto& l : heard_->lines) n += l.level == level;
        return n;
    }
    bool logged(const std::string& text) const { return count(text) > 0; }
    void clear() {
        heard_->lines.clear();
        heard_->errors.clear();
        heard_->infos.clear();
    }

private:
    engine::Log::Sink previousSink_;
    bool previousQuiet_ = false;
};
