#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace bw::engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel threshold = LogLevel::Log;
    bool stderrEnabled = true;
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
    std::deque<std::string> crashLines;
    std::map<std::string, std::string> crashMetadata;
};

LogState& state() {
    static LogState instance;  // Instance storage of the log.
    return instance;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "log";
}

std::string escapeControlCharacters(std::string_view text) {
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (std::none_of(text.begin(), text.end(), isControl)) return std::string(text);
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (const char c : text) {
        if (!isControl(c)) {
            escaped += c;
            continue;
        }
        switch (c) {
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default: {
                static constexpr char kHex[] = "0123456789ABCDEF";
                const auto byte = static_cast<unsigned char>(c);
                escaped += "\\x";
                escaped += kHex[byte >> 4];
                escaped += kHex[byte & 0xF];
            }
        }
    }
    return escaped;
}

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    for (LogLevel level : {LogLevel::Log, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}) {
        if (logLevelName(level) == name) return level;
    }
    return std::nullopt;
}

void Log::write(LogLevel level, std::string_view text) {
    const std::string line = escapeControlCharacters(text);
    auto& s = state();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.threshold) return;
        s.crashLines.emplace_back(line);
        if (s.crashLines.size() > kCrashReportLines) s.crashLines.pop_front();
        if (s.stderrEnabled) {
            std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(logLevelName(level).size()),
                         logLevelName(level).data(), static_cast<int>(line.size()), line.data());
        }
        sinks.reserve(s.sinks.size());
        for (auto& entry : s.sinks) sinks.push_back(entry.second);
    }
    // Sinks run outside the lock so that one may log or remove itself.
    for (auto& sink : sinks) sink(level, line);
}

void Log::setThreshold(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().threshold = level;
}

LogLevel Log::threshold() {
    std::lock_guard lock(state().mutex);
    return state().threshold;
}

void Log::setStderrEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().stderrEnabled = enabled;
}

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSinkId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

std::vector<std::string> Log::crashReportLines() {
    std::lock_guard lock(state().mutex);
    return {state().crashLines.begin(), state().crashLines.end()};
}

void Log::setCrashMetadata(const std::string& key, const std::string& value) {
    std::lock_guard lock(state().mutex);
    state().crashMetadata[key] = value;
}

std::optional<std::string> Log::crashMetadata(const std::string& key) {
    std::lock_guard lock(state().mutex);
    auto it = state().crashMetadata.find(key);
    if (it == state().crashMetadata.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> Log::crashMetadataFields() {
    std::lock_guard lock(state().mutex);
    return state().crashMetadata;
}

void Log::clearCrashReport() {
    std::lock_guard lock(state().mutex);
    state().crashLines.clear();
    state().crashMetadata.clear();
}

}  // namespace bw::engine
