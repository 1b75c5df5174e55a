/*
 * Compares the parcels the Firebase provider hands to its Java side, captured by the sender that
 * the fixture supplies. Parameters travel as an ordered list, so the expected strings fix the
 * order of the keys as well as their values. Start-up parcels are filtered out by events(), which
 * lets most tests look at reporting calls alone. The launch number comes from the provider's own
 * user data, while the level comes from the context shared through Statistics2.
 */
#include "services/analytics/providers/statistics2_firebase.h"
#include "analytics_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw::test {
namespace {

class FirebaseTest : public AnalyticsFixture {
protected:
    std::vector<std::string> sent() const { return parcelsTo(Statistics2_Firebase::JAVA_CLASS_NAME); }
    // The parcels after "init" (and "setUserId").
    std::vector<std::string> events() const {
        std::vector<std::string> all = sent();
        // The match is on packed text, so it relies on the parcel being written without spaces
        // around the colon.
        std::erase_if(all, [](const std::string& parcel) {
            return parcel.find(R"("method":"init")") != std::string::npos ||
                   parcel.find(R"("method":"setUserId")") != std::string::npos;
        });
        return all;
    }
    Statistics2_Firebase firebase{senderTo(Statistics2_Firebase::JAVA_CLASS_NAME)};
};

// The user ID is sent for A only. B is a second context on the same provider and C goes to a new
// provider, yet neither sends an ID, so the guard is shared between instances. "init" is per
// instance and therefore appears twice.
TEST_F(FirebaseTest, InitGoesFirstAndTheUserIdOncePerProcess) {
    firebase.setUserData(user("A", 3, 1));
    firebase.setUserData(user("B", 4, 1));
    Statistics2_Firebase second(senderTo(Statistics2_Firebase::JAVA_CLASS_NAME));
    second.setUserData(user("C", 5, 1));
    EXPECT_EQ(sent(),
              (std::vector<std::string>{R"({"method":"init"})", R"({"method":"setUserId","arguments":{"userId":"A"}})",
                                        R"({"method":"init"})"}));
    // The launch is 4, from B's context, although B's ID was never sent: only the ID is held to
    // the first context, not the launch number.
    firebase.logAhaMoment();
    EXPECT_EQ(events().back(), R"({"method":"logEvent","arguments":{"event":"aha_moment"},)"
                               R"("data":{"list":[{"key":"launch","type":1,"value":4}]}})")
        << "launch follows every context";
}

// No context is set here, so launch is -1 and level is 0 wherever an event carries them. Not all
// do: a level-up has only the level, a flow point and a first-session step only the launch, and a
// skipped first session neither. Names are lower-cased with spaces turned into underscores, so
// "Open Scene" becomes "open_scene" but "OpenScene" becomes "openscene".
TEST_F(FirebaseTest, EachOperationSendsItsEvent) {
    // Sent as one text value, "4.99USD", whereas the price of an inner payment travels as a whole
    // number.
    const InAppPrice price(4.99, "USD");
    const struct {
        const char* name;
        std::function<void(Statistics2_Firebase&)> call;
        const char* parcel;
    } cases[] = {
        {"no context yet", [](auto& f) { f.logEvent(std::string("Open Scene"), nullptr); },
         R"({"method":"logEvent","arguments":{"event":"open_scene"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0}]}})"},
        {"capitals only lower-cased", [](auto& f) { f.logEvent(std::string("OpenScene"), nullptr); },
         R"({"method":"logEvent","arguments":{"event":"openscene"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0}]}})"},
        {"level up", [](auto& f) { f.logLevelUp(7); },
         R"({"method":"logEvent","arguments":{"event":"level_up"},"data":{"list":[{"key":"level","type":1,"value":7}]}})"},
        {"cancel without a price", [](auto& f) { f.logRealMoneyPaymentCancel(payment(std::nullopt)); },
         R"({"method":"logEvent","arguments":{"event":"purchase_canceled"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"}]}})"},
        {"completed payment", [&](auto& f) { f.logRealMoneyPayment(payment(price)); },
         R"({"method":"logEvent","arguments":{"event":"purchase_finished"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"},{"key":"price","type":2,"value":"4.99USD"}]}})"},
        {"inner payment",
         [](auto& f) {
             // The quantity 2 and price 30 keep their own keys, and the currency "crystals" is
             // sent under the key "type".
             f.logInnerMoneyPayment({"booster", 2, 30, "crystals", "shop", nullptr});
         },
         R"({"method":"logEvent","arguments":{"event":"inner_purchase"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"booster"},{"key":"category","type":2,"value":"shop"},{"key":"price","type":1,"value":30},{"key":"quantity","type":1,"value":2},{"key":"type","type":2,"value":"crystals"}]}})"},
        {"flow point", [](auto& f) { f.logFlowPoint("Tutorial", "Step"); },
         R"({"method":"logEvent","arguments":{"event":"flow_point"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"category","type":2,"value":"Tutorial"},{"key":"name","type":2,"value":"Step"},{"key":"id","type":2,"value":"Tutorial - Step"}]}})"},
        {"a long step keeps its low 32 bits", [](auto& f) { f.logFirstSessionStep(2, "Merge", 2147483648LL); },
         R"({"method":"logEvent","arguments":{"event":"first_session_step"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"stepId","type":1,"value":2},{"key":"stepName","type":2,"value":"Merge"},{"key":"stepDuration","type":1,"value":-2147483648}]}})"},
        {"skipped first session", [](auto& f) { f.logFirstSessionFinish(FirstSessionFinishReason::Skipped, 4, "t"); },
         R"({"method":"logEvent","arguments":{"event":"first_session_skipped"},"data":{"list":[{"key":"stepId","type":1,"value":4},{"key":"stepName","type":2,"value":"t"}]}})"},
        {"custom value", [](auto& f) { f.setCustomValue("Coins", StatisticsParameters::Value::createInt(150)); },
         R"({"method":"setCustomValue","arguments":{"key":"coins","value":"150"}})"},
    };
    // Only the last parcel is compared. A call that sent nothing would leave the previous case's
    // parcel there, which differs from the expected one, and the assertion keeps back() away from
    // an empty vector on the first case.
    for (const auto& [name, call, parcel] : cases) {
        call(firebase);
        const std::vector<std::string> all = events();
        ASSERT_FALSE(all.empty()) << name;
        EXPECT_EQ(all.back(), parcel) << name;
    }
}

// The caller's level 12 is overwritten with 5 but stays in first place, and the launch is added at
// the end. The launch is still -1 because the context went to Statistics2 and not to this
// provider's setUserData.
TEST_F(FirebaseTest, ItsValuesReplaceTheCallersKeysInPlace) {
    Statistics2::setPlayerContext({"p", 2, 5});
    const StatisticsParametersPtr list = parameters({{"level", number(12)}, {"x", text("y")}});
    firebase.logEvent(std::string("e"), list);
    EXPECT_EQ(convertToString(list), R"([{"key":"level","type":1,"value":5},{"key":"x","type":2,"value":"y"},)"
                                     R"({"key":"launch","type":1,"value":-1}])");
}

// A completed payment needs a price and is dropped with an error in the log when it has none,
// unlike a cancelled one, which is sent without the "price" key.
TEST_F(FirebaseTest, NothingIsSentForAnAbsentNameOrACompletedPaymentWithoutPrice) {
    firebase.logEvent(std::nullopt, nullptr);
    firebase.logRealMoneyPayment(payment(std::nullopt));
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(logContains("purchase_finished", engine::LogLevel::Error));
}

}  // namespace
}  // namespace bw::test
