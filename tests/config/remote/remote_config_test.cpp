/*
 * Checks how a remote configuration package is read and how typed values are looked up in it by
 * section and key. deliver() wraps sections into a package and hands it to a manager that belongs
 * to the single test. The reads then show when a default is used and when a missing line is
 * logged. One test goes through the static RemoteConfig calls, which use the process-wide manager
 * and therefore need it emptied afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/remote_config.h"
#include "config/remote/remote_config_json.h"
#include "config/remote/remote_config_manager.h"
#include "core/json/json_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::line;
using test::section;

constexpr int kInteger = 1;
constexpr int kString = 2;
// A float line carries thousandths in its intValue field, so 1500 stands for 1.5.
constexpr int kFloat = 3;

class RemoteConfigTest : public test::EngineFixture {
protected:
    // Takes ready section objects joined by commas. Each call hands over a whole package, so
    // sections from an earlier call are not kept.
    void deliver(const std::string& entries) {
        manager.setRemoteConfig(JSONObject(std::string_view("{\"entries\":[" + entries + "]}")));
    }

    // Each test gets its own manager, which starts without a package, so no values carry over
    // between tests.
    RemoteConfigManager manager;
};

TEST_F(RemoteConfigTest, BeforeThePackageEveryReadGivesItsDefaultAndLogs) {
    // The defaults here differ from zero and from empty text, so a read that returned a bare zero
    // value would be noticed.
    EXPECT_EQ(manager.getInt("bubble", "freeCellsForBubble", 4), 4);
    EXPECT_FLOAT_EQ(manager.getFloat("bubble", "lessBubblesForNewPlayer", 0.5f), 0.5f);
    EXPECT_EQ(manager.getString("shop", "title", "Store"), "Store");
    EXPECT_FALSE(manager.getBool("features", "disableContextualOffers"));
    EXPECT_TRUE(manager.getIntEntryArray("energy", "refill.rv.step").empty());
    // The raw line lookup has no default to give, so it answers with a null pointer that callers
    // must check.
    EXPECT_EQ(manager.getLine("bubble", "freeCellsForBubble"), nullptr);
    EXPECT_TRUE(logContains("[Remote config] Missing bubble/freeCellsForBubble", engine::LogLevel::Error));
    EXPECT_TRUE(logContains("[Remote config] Missing features/disableContextualOffers", engine::LogLevel::Error));
}

TEST_F(RemoteConfigTest, TypedLinesGiveTheirValues) {
    deliver(section("bubble", line("freeCellsForBubble", kInteger, 6) + "," +
                                  line("lessBubblesForNewPlayer", kFloat, 1500) + "," +
                                  line("segment", kString, 0, "payer") + "," + line("enabled", kInteger, 2)));
    EXPECT_EQ(manager.getInt("bubble", "freeCellsForBubble", 4), 6);
    // An exact comparison works here because 1.5 has an exact binary form.
    EXPECT_EQ(manager.getFloat("bubble", "lessBubblesForNewPlayer", 0.5f), 1.5f);
    EXPECT_EQ(manager.getString("bubble", "segment", "all"), "payer");
    // The line holds 2, so a boolean is true for more than just the value 1.
    EXPECT_TRUE(manager.getBool("bubble", "enabled"));
    EXPECT_TRUE(manager.hasInt("bubble", "freeCellsForBubble"));
    EXPECT_FALSE(logContains("[Remote config] Missing"));
}

TEST_F(RemoteConfigTest, ZeroAndEmptyValuesGiveTheDefaultWithoutALog) {
    deliver(section("bubble", line("interval", kInteger, 0) + "," + line("ratio", kFloat, 0) + "," +
                                  line("title", kString, 0, "") + "," + line("off", kInteger, 0)));
    // A delivered zero or empty text is read as "not set". A server value of 0 therefore cannot
    // replace a default of 10, and hasInt denies the line as well.
    EXPECT_EQ(manager.getInt("bubble", "interval", 10), 10);
    EXPECT_FLOAT_EQ(manager.getFloat("bubble", "ratio", 0.9f), 0.9f);
    EXPECT_EQ(manager.getString("bubble", "title", "Bubble"), "Bubble");
    EXPECT_FALSE(manager.getBool("bubble", "off"));
    EXPECT_FALSE(manager.hasInt("bubble", "interval"));
    // The lines do exist, so falling back to the default is not reported as a missing line.
    EXPECT_FALSE(logContains("[Remote config] Missing"));
}

TEST_F(RemoteConfigTest, LineOfAnotherTypeCountsAsMissing) {
    deliver(section("sales", line("limit", kFloat, 3000) + "," + line("name", kInteger, 7)));
    // A float line is not converted for an integer read: 3000 becomes neither 3 nor 3000, and the
    // default 10 is used.
    EXPECT_EQ(manager.getInt("sales", "limit", 10), 10);
    EXPECT_EQ(manager.getString("sales", "name", "none"), "none");
    EXPECT_TRUE(logContains("[Remote config] Missing sales/limit"));
    EXPECT_TRUE(logContains("[Remote config] Missing sales/name"));
    // The untyped lookup still finds the line; only the lookup that asks for an integer turns it
    // down.
    EXPECT_NE(manager.getLine("sales", "limit"), nullptr);
    EXPECT_EQ(manager.getLineOfType("sales", "limit", RemoteConfigDataType::Integer), nullptr);
}

TEST_F(RemoteConfigTest, IntegerEntryArrayStopsAtTheFirstGap) {
    struct Case {
        std::string lines;
        std::vector<std::int32_t> expected;
    };
    // The array ends at a zero value, at a missing index or at a line of another type, and later
    // elements are ignored. In the first case the 7 at index 2 is lost because index 1 holds 0; in
    // the last, nothing is read because index 0 is missing.
    const std::vector<Case> cases = {
        {line("refill.rv.step[0]", kInteger, 5) + "," + line("refill.rv.step[1]", kInteger, 0) + "," +
             line("refill.rv.step[2]", kInteger, 7),
         {5}},
        {line("refill.rv.step[0]", kInteger, 5) + "," + line("refill.rv.step[1]", kInteger, 9) + "," +
             line("refill.rv.step[3]", kInteger, 7),
         {5, 9}},
        {line("refill.rv.step[0]", kInteger, 3) + "," + line("refill.rv.step[1]", kFloat, 9000), {3}},
        {line("refill.rv.step[1]", kInteger, 3), {}},
    };
    for (const Case& c : cases) {
        clearLog();
        deliver(section("energy", c.lines));
        EXPECT_EQ(manager.getIntEntryArray("energy", "refill.rv.step"), c.expected) << c.lines;
        // Running past the last element is the normal way to find the end, so it must not fill the
        // log with missing lines.
        EXPECT_FALSE(logContains("[Remote config] Missing"));
    }
}

TEST_F(RemoteConfigTest, LaterSectionsAndLinesReplaceEarlierOnesAndKeylessOnesAreSkipped) {
    // The second "bubble" section gives interval twice, as 2 and then 3, and the last one wins.
    // The line without a key, the section without a key and the bare number 17 are passed over
    // without making the whole package unreadable.
    manager.setRemoteConfig(JSONObject(
        std::string_view("{\"entries\":[" + section("bubble", line("interval", kInteger, 1)) + "," +
                         section("bubble", line("interval", kInteger, 2) + "," + line("interval", kInteger, 3) + "," +
                                               "{\"dataType\":1,\"intValue\":99}") +
                         ",{\"configLines\":[" + line("orphan", kInteger, 5) + "]},17]}")));

    EXPECT_EQ(manager.getInt("bubble", "interval", 0), 3);
    // Both "bubble" sections end up as one entry. The assertion protects the element read that
    // follows.
    ASSERT_EQ(manager.getRemoteConfigEntries().size(), 1u);
    EXPECT_EQ(manager.getRemoteConfigEntries()[0]->configLines.size(), 1u);
}

TEST_F(RemoteConfigTest, NewPackageReplacesTheOldOneWhole) {
    deliver(section("bubble", line("interval", kInteger, 4)));
    deliver(section("energy", line("rv.all.maxSteps", kInteger, 3)));
    // The first package's interval of 4 is gone, so the default 10 comes back: packages replace
    // each other and are not merged.
    EXPECT_EQ(manager.getInt("bubble", "interval", 10), 10);
    EXPECT_EQ(manager.getInt("energy", "rv.all.maxSteps", 2), 3);
}

TEST_F(RemoteConfigTest, UnreadablePackageIsLoggedAndTheHeldOneStays) {
    deliver(section("bubble", line("interval", kInteger, 4)));
    // The section key is an object instead of a text, which makes the whole package unreadable.
    // The next read must give 4 from the earlier package, not the default 10.
    manager.setRemoteConfig(JSONObject(std::string_view("{\"entries\":[{\"key\":{\"nested\":1}}]}")));
    EXPECT_TRUE(logContains("[Remote config] The package cannot be read", engine::LogLevel::Error));
    EXPECT_EQ(manager.getInt("bubble", "interval", 10), 4);
}

TEST_F(RemoteConfigTest, LineDisplayTexts) {
    RemoteConfigLine value;
    value.dataType = RemoteConfigDataType::Integer;
    value.intValue = 5;
    EXPECT_EQ(value.displayText(), "5 (int)");
    value.dataType = RemoteConfigDataType::Float;
    // The text shows the value divided by a thousand, as the typed read does, not the raw 1500.
    value.intValue = 1500;
    EXPECT_EQ(value.displayText(), "1.5 (float)");
    value.dataType = RemoteConfigDataType::String;
    value.stringValue = "payer";
    EXPECT_EQ(value.displayText(), "payer (string)");
    // A type number without a known meaning must still give a text, with the number in it so that
    // the line can be traced.
    value.dataType = static_cast<RemoteConfigDataType>(7);
    EXPECT_EQ(value.displayText(), "??? (7)");
}

TEST_F(RemoteConfigTest, StaticReadsGoToTheProcessWideManager) {
    // 30000 is a float in thousandths and reads back as 30.0, well apart from the default of 45.
    RemoteConfigManager::Instance().setRemoteConfig(
        JSONObject(std::string_view("{\"entries\":[" +
                                    section("weekendTournament", line("baseMinutesPerTask", kFloat, 30000) + "," +
                                                                     line("group.1.check", kInteger, 8)) +
                                    "]}")));
    EXPECT_FLOAT_EQ(RemoteConfig::getFloat("weekendTournament", "baseMinutesPerTask", 45.0f), 30.0f);
    EXPECT_EQ(RemoteConfig::getInt("weekendTournament", "group.1.check", 1), 8);
    EXPECT_EQ(RemoteConfig::getString("weekendTournament", "name", "Weekend"), "Weekend");
    EXPECT_FALSE(RemoteConfig::getBool("weekendTournament", "disabled"));
    // "group.1.check" is an ordinary key that merely begins with the same word; an array needs a
    // line named "group[0]".
    EXPECT_TRUE(RemoteConfig::getIntEntryArray("weekendTournament", "group").empty());
    // Puts an empty package into the shared manager, so later tests in this process do not see
    // these lines. The checks above are expectations, not assertions, so this line is reached even
    // when one of them fails.
    RemoteConfigManager::Instance().setRemoteConfig(RemoteConfigPackage());
}

}  // namespace
}  // namespace bw
