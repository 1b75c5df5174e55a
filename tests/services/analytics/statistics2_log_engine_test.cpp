/*
 * Checks the two providers that need no Java parcels: one writes each call as readable log text,
 * the other turns a small set of calls into engine analytics events. Both tests run directly on
 * the shared fixture, reading the captured log or the recorded event lines.
 */
#include "analytics_fixture.h"
#include "services/analytics/providers/statistics2_engine_analytics.h"
#include "services/analytics/providers/statistics2_log.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw::test {
namespace {

TEST_F(AnalyticsFixture, TheLogProviderWritesOneLinePerCall) {
    Statistics2_Log log;
    // The lambdas hold the provider by reference and so must run while this test's scope is alive.
    // A null list prints NO-PARAMETERS, while an empty one prints nothing after the tab, so the
    // two can be told apart in a log.
    const struct {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[&] { log.logEvent(std::string("e"), nullptr); }, "[Statistics2] logEvent e\tNO-PARAMETERS"},
        {[&] { log.logEvent(std::string("e"), std::make_shared<StatisticsParameters>()); },
         "[Statistics2] logEvent e\t"},
        {[&] {
             // A flag is printed as (int)1 because it is stored as a whole number. Each pair is
             // followed by three spaces, the last one included.
             log.logEvent(std::string("e"), parameters({{"a", number(1)},
                                                        {"f", StatisticsParameters::Value::createBool(true)},
                                                        {"s", text("x")}}));
         },
         "[Statistics2] logEvent e\ta=(int)1   f=(int)1   s=(string)x   "},
        {[&] { log.setUserData(user("p", 2, 3)); }, "[Statistics2] setUserData p lev=3 launch=2"},
        {[&] { log.logRealMoneyPaymentCancel(payment(std::nullopt)); },
         "[Statistics2] logRealMoneyPaymentCancel crystals_10 no price category=crystals\n[Statistics2] NO-PARAMETERS"},
        {[&] { log.logFirstSessionStep(2, "Merge", 1500); },
         "[Statistics2] logFirstSessionStep \n[Statistics2] Step Id: 2 \tStep Name: Merge \tStep Duration: 1500ms"},
        {[&] { log.logFirstSessionFinish(FirstSessionFinishReason::Skipped, 3, "t"); },
         "[Statistics2] logFirstSessionFinish Skipped\n[Statistics2] Step Id: 3 \tStep Name: t"},
        {[&] { log.setCustomValue("k", StatisticsParameters::Value::createString("v")); },
         "[Statistics2] setCustomValue k\t(string)v"},
        {[&] {
             // The quantity 2 does not appear in the line; only the price 30 does.
             log.logInnerMoneyPayment({"booster", 2, 30, "crystals", "shop", nullptr});
         },
         "[Statistics2] logInnerMoneyPayment booster 30 currency=crystals category=shop\n[Statistics2] NO-PARAMETERS"},
    };
    for (const auto& [call, line] : cases) {
        // Clearing first makes back() the line of this call, and a call that writes nothing stops
        // at the assertion instead of passing on an older line.
        clearLog();
        call();
        ASSERT_FALSE(logLines().empty()) << line;
        EXPECT_EQ(logLines().back().text, engine::escapeControlCharacters(line)) << "the log escapes breaks and tabs";
    }
}

// Levels are filled with zeros to four digits, which makes them sort as text in number order up to
// 9999. A longer one is kept whole: 12345 is not cut.
TEST_F(AnalyticsFixture, TheEngineProviderSendsPaddedLevelsAndNeverTheCallersEvents) {
    const struct {
        std::int32_t level;
        const char* padded;
    } levels[] = {{3, "0003"}, {7, "0007"}, {123, "0123"}, {12345, "12345"}};
    for (const auto& [level, padded] : levels) EXPECT_EQ(Statistics2_EngineAnalytics::paddedLevel(level), padded);

    Statistics2_EngineAnalytics engineAnalytics(plugins.engineAnalytics);
    // Free-form events and first-session steps are dropped by this provider, even with parameters,
    // so nothing may be recorded yet.
    engineAnalytics.logEvent(std::string("e"), parameters({{"a", number(1)}}));
    engineAnalytics.logFirstSessionStep(1, "s", 2);
    EXPECT_TRUE(recorded("EngineAnalytics").empty());
    // Level 1 given here and level 3 given next do not reach the payment events, which carry
    // "0000" as no Statistics2 player context is set. Only the level-up event uses its own
    // argument, giving "0003".
    engineAnalytics.setUserData(user("p", 1, 1));
    engineAnalytics.logLevelUp(3);
    engineAnalytics.logFlowPoint("Tutorial", "Step");
    engineAnalytics.logRealMoneyPayment(payment(InAppPrice(1, "USD")));
    // The caller's "x", the quantity and the currency are all left out of the event; product,
    // category, price and level remain.
    engineAnalytics.logInnerMoneyPayment({"booster", 2, 30, "crystals", "shop", parameters({{"x", number(1)}})});
    EXPECT_EQ(
        recorded("EngineAnalytics"),
        (std::vector<std::string>{
            R"({"call":"setUserId","userId":"p"})",
            R"({"call":"customEvent","event":"LevelUp","parameters":{"level":"0003"}})",
            R"({"call":"customEvent","event":"Tutorial - Step"})",
            R"({"call":"customEvent","event":"Payment.Success","parameters":{"category":"crystals","level":"0000","productId":"crystals_10"}})",
            R"({"call":"customEvent","event":"InnerPayment","parameters":{"category":"shop","level":"0000","price":30,"productId":"booster"}})"}));
}

}  // namespace
}  // namespace bw::test
