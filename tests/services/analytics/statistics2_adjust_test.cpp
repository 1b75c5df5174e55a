/*
 * Checks what the Adjust provider passes to the attribution plug-in: the start call, events looked
 * up by name in a token table, revenue, and the attribution that comes back. Constructing the
 * provider starts the plug-in, so tests note the number of calls afterwards and compare only what
 * follows. Direct events are static calls that need a living provider to reach the plug-in.
 */
#include "services/analytics/providers/statistics2_adjust.h"
#include "analytics_fixture.h"
#include "core/subjects/manual_subject_context.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class AdjustTest : public AnalyticsFixture {
protected:
    // Task10 has an empty token on purpose: it is listed, yet must be treated like an event that
    // is not listed.
    static Statistics2_Adjust::Config config(bool debug) {
        return {debug,
                "abcdefghijkl",
                {{"adjust:Task5", "tok005"},
                 {"adjust:PurchaseFailed", "tok006"},
                 {"adjust:Task10", ""},
                 {"adjust:real_payment", "tok007"}}};
    }
    std::vector<std::string> sent() const { return recorded("Adjust"); }
};

TEST_F(AdjustTest, TheBuildKindChoosesEnvironmentLogLevelAndDebugLines) {
    const struct {
        bool debug;
        const char* start;
        bool logsLines;
    } cases[] = {
        {true, R"({"call":"start","appToken":"***","environment":"sandbox","logLevel":"verbose"})", true},
        {false, R"({"call":"start","appToken":"***","environment":"production","logLevel":"info"})", false},
    };
    for (const auto& [debug, start, logsLines] : cases) {
        // The debug row runs first, and its event line would otherwise still be in the log when
        // the second row checks that there is none.
        clearLog();
        Statistics2_Adjust adjust(config(debug), plugins.adjust);
        adjust.logEvent(std::string("adjust:Task5"), nullptr);
        EXPECT_EQ(sent().back(), R"({"call":"trackEvent","event":"adjust:Task5","callbackParameters":{}})");
        // The start call is next to last because the constructor makes it just before the event.
        EXPECT_EQ(sent()[sent().size() - 2], start);
        EXPECT_EQ(logContains(R"(Adjust: Event {"token":"***"} params:NONE)"), logsLines) << debug;
        // Neither the event token nor the app token may appear in the log in either build kind;
        // the debug line shows the token as asterisks.
        EXPECT_FALSE(logContains("tok005"));
        EXPECT_FALSE(logContains("abcdefghijkl"));
    }
}

TEST_F(AdjustTest, OnlyConfiguredEventsWithATokenAreSentAndDirectEventsCarryTheirParameters) {
    Statistics2_Adjust adjust(config(false), plugins.adjust);
    const std::size_t afterStart = sent().size();
    // These three are dropped for different reasons: a name outside the table, a name with an
    // empty token, and no name.
    adjust.logEvent(std::string("Level Up"), nullptr);
    adjust.logEvent(std::string("adjust:Task10"), nullptr);
    adjust.logEvent(std::nullopt, nullptr);
    EXPECT_EQ(sent().size(), afterStart);
    // The ordinary route sends the event with empty callback parameters even though a SKU is
    // given. The direct route below passes them on, with the number 3 turned into the text "3".
    adjust.logEvent(std::string("adjust:PurchaseFailed"), parameters({{"SKU", text("crystals_10")}}));
    Statistics2_Adjust::logDirectEvent("adjust:PurchaseFailed",
                                       parameters({{"SKU", text("crystals_10")}, {"n", number(3)}}));
    // The empty token blocks the direct route too, so the list below ends after two calls.
    Statistics2_Adjust::logDirectEvent("adjust:Task10", nullptr);
    const std::vector<std::string> all = sent();
    EXPECT_EQ(
        std::vector<std::string>(all.begin() + afterStart, all.end()),
        (std::vector<std::string>{
            R"({"call":"trackEvent","event":"adjust:PurchaseFailed","callbackParameters":{}})",
            R"({"call":"trackEvent","event":"adjust:PurchaseFailed","callbackParameters":{"SKU":"crystals_10","n":"3"}})"}));
}

TEST_F(AdjustTest, RevenueNeedsAPriceAndADirectEventNeedsAProvider) {
    // No provider exists yet in this test, so the event goes nowhere.
    Statistics2_Adjust::logDirectEvent("adjust:Task5", nullptr);
    EXPECT_TRUE(sent().empty());
    Statistics2_Adjust adjust(config(false), plugins.adjust);
    const std::size_t afterStart = sent().size();
    adjust.logRealMoneyPayment(payment(std::nullopt));
    EXPECT_EQ(sent().size(), afterStart);
    RealMoneyPayment noRecord = payment(InAppPrice(4.99, "USD"));
    // Without the store record the payment still counts, but with an empty transaction id in both
    // places.
    noRecord.fullInappProduct.reset();
    adjust.logRealMoneyPayment(noRecord);
    // The price passes through a float: 4.99 widened back to double prints as 4.989999771118164.
    EXPECT_EQ(sent().back(),
              R"({"call":"trackEvent","event":"adjust:real_payment","revenue":4.989999771118164,"currency":"USD",)"
              R"("transactionId":"","callbackParameters":{"SKU":"crystals_10","transactionId":""}})");
}

TEST_F(AdjustTest, TheScriptedAttributionArrivesOnTheMainThread) {
    // Has to be set before the provider is built, since building it starts the plug-in.
    plugins.adjust.scriptedAttribution = devices::AdjustAttribution{"t", "Organic", "c", "g", "cr"};
    std::vector<std::string> networks;
    ManualSubjectContext context;
    AdjustSdkProvider::currentAttribution().subscribe(
        &context,
        [&](const std::optional<devices::AdjustAttribution>& attribution) {
            networks.push_back(attribution ? attribution->network : "none");
        },
        false);
    const std::thread::id mainThread = std::this_thread::get_id();
    // A default thread id equals that of no running thread, so the check below also fails if the
    // subscriber was never called.
    std::thread::id deliveredOn;
    AdjustSdkProvider::currentAttribution().subscribe(
        &context, [&](const std::optional<devices::AdjustAttribution>&) { deliveredOn = std::this_thread::get_id(); },
        true);
    Statistics2_Adjust adjust(config(false), plugins.adjust);
    // The plug-in's work is finished first; stepping the frames then lets the value reach the
    // subscribers on this thread.
    plugins.adjust.join();
    ASSERT_TRUE(stepUntil([&] { return networks.size() == 2; }));
    EXPECT_EQ(networks, (std::vector<std::string>{"none", "Organic"}));
    EXPECT_EQ(deliveredOn, mainThread);
    // The subscribers hold references to locals and the subject outlives the test, so they are
    // removed first. Clearing the value then keeps Organic out of later tests.
    context.unsubscribeAll();
    AdjustSdkProvider::currentAttribution().setValue(std::nullopt);
}

}  // namespace
}  // namespace bw::test
