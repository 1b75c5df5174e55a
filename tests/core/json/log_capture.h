/*
 * Lets a test assert on log output by registering a sink for the lifetime of a local object and
 * muting stderr meanwhile.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace bw::test {

// Collects the log lines written while it lives, instead of printing them.
class LogCapture {
public:
    LogCapture() {
        engine::Log::setStderrEnabled(false);
        // The line is copied into a string because the view may not outlive the callback.
        sinkId_ = engine::Log::addSink(
            [this](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    ~LogCapture() {
        engine::Log::removeSink(sinkId_);
        engine::Log::setStderrEnabled(true);
    }
    // The sink holds this object's address, and a copy would remove the same sink id twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> linesAt(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level) texts.push_back(text);
        }
        return texts;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int sinkId_ = 0;
};

}  // namespace bw::test
