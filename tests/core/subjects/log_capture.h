#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace bw::test {

// Captures log lines as "<level> <line>" while it lives, and keeps them off standard error.
class LogCapture {
public:
    LogCapture() {
        engine::Log::setStderrEnabled(false);
        sinkId = engine::Log::addSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back(std::string(engine::logLevelName(level)) + " " + std::string(line));
        });
    }
    ~LogCapture() {
        engine::Log::removeSink(sinkId);
        engine::Log::setStderrEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    int sinkId = 0;
};

}  // namespace bw::test
