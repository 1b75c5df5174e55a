#include "services/analytics/providers/statistics2_facebook.h"
#include "analytics_fixture.h"
#include "platform/devices/social/social_network_stand_in.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw::test {
namespace {

class FacebookTest : public AnalyticsFixture {
protected:
    FacebookTest() { devices::SocialNetworkStandIn::reset(); }
    ~FacebookTest() override { devices::SocialNetworkStandIn::reset(); }

    // The order matters: the reset picks the outcome that init will have, and onSdkReady tells the
    // provider only after init has run. With false the provider is still notified, which makes a
    // failed start a different case from a start that has not been reported yet.
    void sdkStarts(bool succeeds) {
        devices::SocialNetworkStandIn::reset({.initSucceeds = succeeds});
        devices::SocialNetworkStandIn::current().init(nullptr);
        Statistics2_Facebook::onSdkReady();
    }
    std::vector<std::string> sent() const { return recorded("Facebook"); }

    Statistics2_Facebook facebook;
};

// Both cases drop the event, but only the first one warns. After a failed start the provider stays
// quiet, so a device without a working SDK does not fill the log.
TEST_F(FacebookTest, NothingIsSentBeforeTheSdkIsReadyOrWhenItFailedToStart) {
    facebook.logEvent(std::string("e"), nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(logContains("Trying to send FB events while SDK is not ready", engine::LogLevel::Warning));
    // Without this the warning from the first call would still be in the log and the "not ready"
    // check below would fail.
    clearLog();
    sdkStarts(false);
    facebook.logEvent(std::string("e"), nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(logContains("not ready"));
}

TEST_F(FacebookTest, EachOperationSendsItsAppEvents) {
    sdkStarts(true);
    // Launch 3 and level 5 are the values found in the expected lines below. This call records a
    // line of its own, which the loop leaves out by counting first.
    facebook.setUserData(user("p", 3, 5));
    // The cases share one provider and run in order, so state carries over: logLevelUp(2) must
    // leave the level at 5, or the cases after it would fail. An empty list of lines means that
    // the call must record nothing.
    const struct {
        const char* name;
        std::function<void(Statistics2_Facebook&)> call;
        std::vector<std::string> lines;
    } cases[] = {
        {"caller's level wins over the default",
         [](auto& f) {
             // The caller's level 9 replaces the provider's "level", while "fb_level" still
             // carries 5 from the user context.
             f.logEvent(std::string("Open Scene"), parameters({{"level", number(9)}, {"s", text("x")}}));
         },
         {R"({"call":"logAppEvent","event":"Open Scene","parameters":{"fb_level":5,"launch":3,"level":9,"s":"x"}})"}},
        {"a lower level-up is sent as text and keeps the level",
         [](auto& f) { f.logLevelUp(2); },
         {R"({"call":"logAppEvent","event":"fb_mobile_level_achieved","parameters":{"fb_level":"2","launch":3,"level":5}})"}},
        {"a cancel without price",
         [](auto& f) { f.logRealMoneyPaymentCancel(payment(std::nullopt)); },
         {R"({"call":"logAppEvent","event":"Purchase Canceled","valueToSum":0.0,"parameters":{"category":"crystals","fb_content_id":"crystals_10","fb_content_type":"crystals","fb_currency":"XXX","fb_level":5,"launch":3,"level":5}})"}},
        {"a started payment without price counts 0 in XXX",
         [](auto& f) { f.logRealMoneyPaymentInitiated(payment(std::nullopt)); },
         {R"({"call":"logAppEvent","event":"Purchase Initiated","valueToSum":0.0,"parameters":{"category":"crystals","fb_content_id":"crystals_10","fb_content_type":"crystals","fb_currency":"XXX","fb_level":5,"launch":3,"level":5}})",
          R"({"call":"logAppEvent","event":"fb_mobile_initiated_checkout","valueToSum":0.0,"parameters":{"category":"crystals","fb_content_id":"crystals_10","fb_content_type":"crystals","fb_currency":"XXX","fb_level":5,"launch":3,"level":5}})"}},
        {"a payment: the event with the caller's list, the purchase without",
         [](auto& f) {
             // The offer "o" must show up in the "Purchase Finished" event but not in the
             // logPurchase line that follows it.
             f.logRealMoneyPayment(payment(InAppPrice(4.99, "USD"), parameters({{"offer", text("o")}})));
         },
         {R"({"call":"logAppEvent","event":"Purchase Finished","valueToSum":4.99,"parameters":{"category":"crystals","fb_content_id":"crystals_10","fb_content_type":"crystals","fb_currency":"USD","fb_level":5,"launch":3,"level":5,"offer":"o"}})",
          R"({"call":"logPurchase","amount":4.99,"currency":"USD","parameters":{"category":"crystals","fb_content_id":"crystals_10","fb_content_type":"crystals","fb_currency":"USD","fb_level":5,"launch":3,"level":5}})"}},
        {"aha moment",
         [](auto& f) { f.logAhaMoment(); },
         {R"({"call":"logAppEvent","event":"Aha Moment","parameters":{"fb_level":5,"launch":3,"level":5}})",
          R"({"call":"logAppEvent","event":"fb_mobile_tutorial_completion","parameters":{"fb_content_id":"aha-moment","fb_level":5,"fb_success":1,"launch":3,"level":5}})"}},
        {"a long first-session step",
         [](auto& f) { f.logFirstSessionStep(2, "Merge", 3000000000LL); },
         {R"({"call":"logAppEvent","event":"First Session Step","parameters":{"fb_level":5,"launch":3,"level":5,"stepDuration":3000000000,"stepId":2,"stepName":"Merge"}})"}},
        {"level win",
         [](auto& f) { f.logLevelWin(4, nullptr); },
         {R"({"call":"logAppEvent","event":"Level Win","parameters":{"fb_level":4,"launch":3,"level":4}})"}},
        {"custom values are not reported",
         [](auto& f) { f.setCustomValue("k", StatisticsParameters::Value::createInt(1)); },
         {}},
    };
    for (const auto& [name, call, lines] : cases) {
        // Only lines added by this call are compared. With one line recorded before and a payment
        // adding two, the slice runs from index 1 to 3, so a surplus or missing line fails too.
        const std::size_t before = sent().size();
        call(facebook);
        const std::vector<std::string> all = sent();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), lines) << name;
    }
}

// Two contexts give two lines, without a check for a repeated start. The second line carries
// launch 2 from the second context, so the new data is stored before the activation is sent.
TEST_F(FacebookTest, EveryContextActivatesTheAppAgain) {
    sdkStarts(true);
    facebook.setUserData(user("p", 1, 1));
    facebook.setUserData(user("q", 2, 1));
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(
        sent()[1],
        R"({"call":"logAppEvent","event":"fb_mobile_activate_app","parameters":{"fb_level":1,"launch":2,"level":1}})");
}

}  // namespace
}  // namespace bw::test
