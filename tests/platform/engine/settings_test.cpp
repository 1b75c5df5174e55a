/*
 * Checks the parsing, logging and layering of Settings, whose values are static and thus shared by
 * the whole process. The fixture therefore clears them before and after a test, and gives it a
 * folder of its own for config files.
 */
#include "platform/engine/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "support/log_capture.h"

namespace bw::engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::clear();
        Log::setStderrEnabled(false);
        dir = std::filesystem::temp_directory_path() /
              ("bw_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Settings::clear();
        Log::setStderrEnabled(true);
    }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        auto path = dir / name;
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(SettingsTest, ParsesKeysValuesAndCommentsTrimmingSpaces) {
    // The first "=" splits a line, so "with = a=b" gives "a=b". The "\r" goes with the trimmed
    // spaces, and "empty=" stores an empty value, which differs from an absent key.
    Settings::merge("# comment\n  server.url =  http://127.0.0.1:30003 \r\n\nempty=\nwith = a=b\n", "text");
    EXPECT_EQ(Settings::get("server.url"), "http://127.0.0.1:30003");
    EXPECT_EQ(Settings::get("empty"), "");
    EXPECT_EQ(Settings::get("with"), "a=b");
    EXPECT_FALSE(Settings::get("# comment").has_value());
}

TEST_F(SettingsTest, MalformedLinesAreSkippedAndLoggedWithoutTheirContent) {
    std::vector<std::string> lines;
    {
        // The inner block ends the capture before the checks, so the lines are copied out first.
        const test::LogCapture log;
        Settings::merge("secretwithoutequals\n= novalue\nok = 1\n", "user.conf");
        lines = log.lines();
    }

    EXPECT_EQ(Settings::get("ok"), "1");
    ASSERT_EQ(lines.size(), 2u);
    // Only the source name and line number are logged, since a malformed line may hold a secret.
    EXPECT_EQ(lines[0], "[Settings] Skipping malformed line 1 of user.conf");
    EXPECT_EQ(lines[1], "[Settings] Skipping malformed line 2 of user.conf");
}

TEST_F(SettingsTest, LaterFilesOverrideEarlierOnesAndMissingFilesAreSkipped) {
    auto packaged = write("packaged.conf", "a = 1\nb = 2\n");
    auto user = write("user.conf", "b = 3\n");
    Settings::set("stale", "x");
    // Loading starts from nothing, so "stale" is lost; b = 3 from the later file then replaces b =
    // 2, and a stays 1.
    Settings::load({packaged, dir / "missing.conf", user});
    EXPECT_EQ(Settings::get("a"), "1");
    EXPECT_EQ(Settings::get("b"), "3");
    EXPECT_FALSE(Settings::get("stale").has_value());
    EXPECT_EQ(Settings::getOr("absent", "fallback"), "fallback");
}

}  // namespace
}  // namespace bw::engine
