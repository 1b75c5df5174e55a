/*
 * Registers a log sink for the recorder's lifetime and keeps the lines behind a mutex, since
 * writers and readers may be on different threads.
 */
#include "log_recorder.h"

namespace bw::testing {

LogRecorder::LogRecorder() {
    engine::Log::setStderrEnabled(false);
    sinkId_ = engine::Log::addSink([this](engine::LogLevel, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogRecorder::~LogRecorder() {
    // The sink captures this, so it has to be removed before the members are destroyed.
    engine::Log::removeSink(sinkId_);
    engine::Log::setStderrEnabled(true);
}

int LogRecorder::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int found = 0;
    for (const auto& line : lines_) found += line.find(text) != std::string::npos ? 1 : 0;
    return found;
}

void LogRecorder::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::vector<std::string> LogRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace bw::testing
