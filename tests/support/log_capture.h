#pragma once

#include "platform/engine/log.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Collects the log lines written while it lives, from any thread, and keeps them off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> entries() const;
    std::vector<std::string> lines() const;
    std::vector<std::string> linesAt(engine::LogLevel level) const;
    // Each line as "<level name> <text>".
    std::vector<std::string> linesWithLevels() const;
    // Lines that contain `text` (at `level`, when given).
    int count(std::string_view text, std::optional<engine::LogLevel> level = std::nullopt) const;
    bool contains(std::string_view text, std::optional<engine::LogLevel> level = std::nullopt) const {
        return count(text, level) > 0;
    }
    bool empty() const;
    // Whether exactly one line was written, at the Exception level, and it starts with `prefix`.
    bool holdsOneException(std::string_view prefix) const;
    void clear();

private:
    int sinkId_ = 0;
    mutable std::mutex mutex_;
    std::vector<LogLine> entries_;
};

}  // namespace bw::test
