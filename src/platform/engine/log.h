#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3 };

std::string_view logLevelName(LogLevel level);
std::optional<LogLevel> parseLogLevel(std::string_view name);

// The text with every control character (below 0x20, and 0x7F) written as an escape: \n, \r, \t or \xNN, so
// that text from outside can never start a line of its own.
std::string escapeControlCharacters(std::string_view text);

// The process-wide log. Every line also lands in the crash-report buffer, which keeps the last
// kCrashReportLines lines together with named metadata fields. Lines are written with their control
// characters escaped, one line each. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static constexpr std::size_t kCrashReportLines = 50;

    static void log(std::string_view line) { write(LogLevel::Log, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void exception(std::string_view line) { write(LogLevel::Exception, line); }
    static void write(LogLevel level, std::string_view line);

    // Lines below the threshold reach neither the sinks nor the crash-report buffer.
    static void setThreshold(LogLevel level);
    static LogLevel threshold();

    // Standard error is the default sink; tests usually turn it off and add a capturing sink.
    static void setStderrEnabled(bool enabled);
    static int addSink(Sink sink);
    static void removeSink(int id);

    static std::vector<std::string> crashReportLines();
    static void setCrashMetadata(const std::string& key, const std::string& value);
    static std::optional<std::string> crashMetadata(const std::string& key);
    static std::map<std::string, std::string> crashMetadataFields();
    static void clearCrashReport();
};

}  // namespace bw::engine
