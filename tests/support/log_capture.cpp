/*
 * Collects engine log lines in memory for as long as the object lives, with stderr output switched
 * off meanwhile. A sink appends to one list under a mutex, and the queries take the same mutex, so
 * lines may arrive from other threads while a test reads.
 */
#include "log_capture.h"

namespace bw::test {

LogCapture::LogCapture() {
    engine::Log::setStderrEnabled(false);
    // The sink captures `this`, so the object must stay at its address until the sink is removed.
    // The text is copied because a string_view does not own its characters.
    sinkId_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view line) {
        std::lock_guard lock(mutex_);
        entries_.push_back(LogLine{level, std::string(line)});
    });
}

// Turns stderr output on whatever its setting was before the capture began.
LogCapture::~LogCapture() {
    engine::Log::removeSink(sinkId_);
    engine::Log::setStderrEnabled(true);
}

// Returns a copy, so the caller can walk it without holding the lock.
std::vector<LogLine> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& entry : entries_) texts.push_back(entry.text);
    return texts;
}

std::vector<std::string> LogCapture::linesAt(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& entry : entries_) {
        if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::linesWithLevels() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& entry : entries_)
        texts.push_back(std::string(engine::logLevelName(entry.level)) + " " + entry.text);
    return texts;
}

int LogCapture::count(std::string_view text, std::optional<engine::LogLevel> level) const {
    std::lock_guard lock(mutex_);
    int found = 0;
    for (const auto& entry : entries_) {
        // Counts lines, not occurrences: a line with the text twice adds one, and an empty text
        // matches every line of the level.
        if ((!level || entry.level == *level) && entry.text.find(text) != std::string::npos) ++found;
    }
    return found;
}

bool LogCapture::empty() const {
    std::lock_guard lock(mutex_);
    return entries_.empty();
}

bool LogCapture::holdsOneException(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    // The size test comes first because front() needs a non-empty list. One further line at any
    // level makes the answer false, and a line shorter than the prefix simply compares unequal.
    return entries_.size() == 1 && entries_.front().level == engine::LogLevel::Exception &&
           std::string_view(entries_.front().text).substr(0, prefix.size()) == prefix;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace bw::test
