#pragma once

#include "platform/engine/log.h"

#include <string>
#include <vector>

namespace bw::crypto::testing {

// Collects the log lines written while it lives and keeps them off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }
    // Whether exactly one line was written, at the Exception level, and it starts with prefix.
    bool holdsOneException(std::string_view prefix) const;

private:
    int sinkId_ = 0;
    std::vector<Line> lines_;
};

}  // namespace bw::crypto::testing
