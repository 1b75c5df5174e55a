/*
 * Checks the static log: its threshold, its sinks, the lines and metadata it keeps for a crash
 * report and the escaping of control characters. The log is shared by the whole process, so the
 * fixture sets a known state before each test, collects lines through its own sink and undoes its
 * settings afterwards.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setStderrEnabled(false);
        Log::clearCrashReport();
        Log::setThreshold(LogLevel::Log);
        sinkId = Log::addSink([this](LogLevel level, std::string_view line) {
            captured.emplace_back(std::string(logLevelName(level)) + " " + std::string(line));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so leaving it registered would let later log calls write
        // into a destroyed object.
        Log::removeSink(sinkId);
        Log::setThreshold(LogLevel::Log);
        Log::setStderrEnabled(true);
    }
    int sinkId = 0;
    std::vector<std::string> captured;
};

TEST_F(LogTest, LinesReachSinksWithTheirLevelAndRespectTheThreshold) {
    Log::log("[A] one");
    // Levels are ordered, so an Error threshold drops the warning and still lets an exception
    // through.
    Log::setThreshold(LogLevel::Error);
    Log::warning("[A] dropped");
    Log::exception("[A] kept");
    EXPECT_EQ(captured, (std::vector<std::string>{"log [A] one", "exception [A] kept"}));
}

TEST_F(LogTest, CrashReportKeepsTheLastFiftyLinesAndMetadata) {
    for (int i = 0; i < 60; ++i) Log::log("line " + std::to_string(i));
    auto lines = Log::crashReportLines();
    ASSERT_EQ(lines.size(), Log::kCrashReportLines);
    EXPECT_EQ(lines.front(), "line 10");
    EXPECT_EQ(lines.back(), "line 59");

    EXPECT_FALSE(Log::crashMetadata("SessionId").has_value());
    Log::setCrashMetadata("SessionId", "abc");
    EXPECT_EQ(Log::crashMetadata("SessionId"), "abc");
}

TEST_F(LogTest, ControlCharactersInALineAreEscapedEverywhere) {
    Log::error("[Api] action \"a\nerror: forged\r\tb\x01\x1F\x7F\" refused");
    // A raw string, so the backslashes are literal. Newline, return and tab get short forms, other
    // control bytes \x and two uppercase hex digits.
    const std::string written = R"([Api] action "a\nerror: forged\r\tb\x01\x1F\x7F" refused)";
    EXPECT_EQ(captured, (std::vector<std::string>{"error " + written}));
    EXPECT_EQ(Log::crashReportLines().back(), written);
}

TEST(LogEscaping, KeepsPrintableAndMultiByteTextAndEscapesEachControlByte) {
    // Backslashes stay as they are, so a typed \n and an escaped newline look the same in the
    // output. The explicit length 6 keeps the text after the zero byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"plain text, quotes \" and \\ stay", "plain text, quotes \" and \\ stay"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"\n\n", "\\n\\n"},
        {std::string("nul\0in", 6), "nul\\x00in"},
        {"\x1B[31mred", "\\x1B[31mred"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(escapeControlCharacters(text), escaped) << escaped;
}

TEST(LogLevelNames, RoundTrip) {
    for (LogLevel level : {LogLevel::Log, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}) {
        EXPECT_EQ(parseLogLevel(logLevelName(level)), level);
    }
    EXPECT_FALSE(parseLogLevel("verbose").has_value());
}

}  // namespace
}  // namespace bw::engine
