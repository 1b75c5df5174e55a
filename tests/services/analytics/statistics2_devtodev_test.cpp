/*
 * Compares the exact messages that the DevToDev provider sends to its Java side. Setting user data
 * sends the player's id, followed on the first call by Initialize, and stores the id in the
 * preferences to recognise a change of player later. Other operations turn into one or more
 * messages whose data list starts from shared default values. Parameter types in that list are
 * numeric: 1 goes with whole numbers and 2 with text.
 */
#include "services/analytics/providers/statistics2_devtodev.h"
#include "analytics_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw::test {
namespace {

class DevToDevTest : public AnalyticsFixture {
protected:
    std::unique_ptr<Statistics2_DevToDev> make() {
        // Each call builds a new provider, but the preferences are shared, so an id stored earlier
        // is seen by the next one.
        return std::make_unique<Statistics2_DevToDev>("app-id", "app-secret",
                                                      DevToDevCommon(senderTo(DevToDevCommon::JAVA_CLASS_NAME)));
    }
    std::vector<std::string> sent() const { return parcelsTo(DevToDevCommon::JAVA_CLASS_NAME); }
};

TEST_F(DevToDevTest, FirstLaunchSendsTheUserIdThenInitializeAndStoresTheId) {
    auto devToDev = make();
    EXPECT_TRUE(sent().empty()) << "nothing at construction";
    devToDev->setUserData(user("A", 1, 2));
    // The same player again sends only the new level; Initialize is not repeated.
    devToDev->setUserData(user("A", 2, 3));
    EXPECT_EQ(sent(),
              (std::vector<std::string>{R"({"method":"InitialUserData","arguments":{"userId":"A","level":2}})",
                                        R"({"method":"Initialize","arguments":{"appId":"***","appSecret":"***"}})",
                                        R"({"method":"InitialUserData","arguments":{"userId":"A","level":3}})"}));
    EXPECT_EQ(engine::Preferences::current().getString(Statistics2_DevToDev::KEY_LAST_ID), "A");
}

TEST_F(DevToDevTest, AnotherPlayerCarriesTheOldIdOnceAndTheLogMasksBoth) {
    // Stored before the provider is built, as if an earlier run had belonged to another player.
    engine::Preferences::current().setString(Statistics2_DevToDev::KEY_LAST_ID, "AAAAAAAA-1");
    auto devToDev = make();
    devToDev->setUserData(user("BBBBBBBB-2", 1, 4));
    devToDev->setUserData(user("BBBBBBBB-2", 1, 4));
    const std::vector<std::string> parcels = sent();
    ASSERT_EQ(parcels.size(), 3u);
    // The old id is the userId and the new one travels as newUserId, which ties the two together.
    // Once the new id is stored, the second call sends it alone as the userId.
    EXPECT_EQ(parcels[0],
              R"({"method":"InitialUserData","arguments":{"userId":"AAAAAAAA-1","newUserId":"BBBBBBBB-2","level":4}})");
    EXPECT_EQ(parcels[2], R"({"method":"InitialUserData","arguments":{"userId":"BBBBBBBB-2","level":4}})");
    EXPECT_EQ(engine::Preferences::current().getString(Statistics2_DevToDev::KEY_LAST_ID), "BBBBBBBB-2");
    // Five characters are kept of each id, and the full old id must not appear anywhere in the
    // log.
    EXPECT_TRUE(logContains("[DevToDev] Replace UserID=AAAAA*** to BBBBB***"));
    EXPECT_FALSE(logContains("AAAAAAAA-1"));
}

TEST_F(DevToDevTest, EachOperationSendsItsMessage) {
    auto devToDev = make();
    std::string longTransaction(80, 't');
    // No user data is set before these calls, so launch is -1 and level is 0 where they are added.
    // Step 1 is preceded by a Tutorial message with step -1 that opens the tutorial, and its own
    // data has no level. Its duration is narrowed to 32 bits: 2147483649 minus 4294967296 gives
    // -2147483647. Finishing sends -2 when completed and 0 when skipped, whatever step number is
    // passed.
    const struct {
        const char* name;
        std::function<void(Statistics2_DevToDev&)> call;
        std::vector<std::string> parcels;
    } cases[] =
        {
            {"first step starts the tutorial",
             [](auto& d) { d.logFirstSessionStep(1, "Start", 2147483649LL); },
             {R"({"method":"Tutorial","arguments":{"step":-1}})",
              R"({"method":"Tutorial","arguments":{"event":"First Session Step","step":1},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"stepId","type":1,"value":1},{"key":"stepName","type":2,"value":"Start"},{"key":"stepDuration","type":1,"value":-2147483647}]}})"}},
            {"caller's level wins",
             [&](auto& d) {
                 // The given level 7 takes the place of the default 0, and the key appears just
                 // once in the list.
                 d.logEvent(std::string("e"), parameters({{"level", number(7)}}));
             },
             {R"({"method":"CustomEvent","arguments":{"event":"e"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":7}]}})"}},
            {"a long store id is cut to 60",
             [&](auto& d) {
                 RealMoneyPayment p = payment(InAppPrice(4.99, "USD"));
                 // The id has 80 characters, of which the first 60 are sent.
                 p.fullInappProduct = INativeProduct{longTransaction};
                 d.logRealMoneyPayment(p);
             },
             {R"({"method":"RealPayment","arguments":{"transaction":")" + std::string(60, 't') +
              R"(","price":4.99,"productId":"crystals_10","currency":"USD","event":"Purchase Finished"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"},{"key":"price","type":2,"value":"4.99USD"}]}})"}},
            {"no store record: an empty transaction id",
             [](auto& d) {
                 // A whole price shows the two forms side by side: the argument is the number 1.0,
                 // while the data holds the text 1EUR, without a decimal part.
                 RealMoneyPayment p = payment(InAppPrice(1, "EUR"));
                 p.fullInappProduct.reset();
                 d.logRealMoneyPayment(p);
             },
             {R"({"method":"RealPayment","arguments":{"transaction":"","price":1.0,"productId":"crystals_10","currency":"EUR","event":"Purchase Finished"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"},{"key":"price","type":2,"value":"1EUR"}]}})"}},
            {"no completed payment without a price", [](auto& d) { d.logRealMoneyPayment(payment(std::nullopt)); }, {}},
            {"a cancel without price has no price",
             [](auto& d) { d.logRealMoneyPaymentCancel(payment(std::nullopt)); },
             {R"({"method":"CustomEvent","arguments":{"event":"Purchase Canceled"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"}]}})"}},
            {"inner purchase",
             [](auto& d) {
                 // Two words change places between the parts of this message: shop is the type in
                 // the arguments but the category in the data, where type holds the currency. The
                 // price is a whole number here, not text with a currency as for real payments.
                 d.logInnerMoneyPayment({"booster", 2, 30, "crystals", "shop", nullptr});
             },
             {R"({"method":"InAppPurchase","arguments":{"id":"booster","type":"shop","amount":2,"price":30,"currency":"crystals","event":"Inner Purchase"},"data":{"list":[{"key":"launch","type":1,"value":-1},{"key":"level","type":1,"value":0},{"key":"productId","type":2,"value":"booster"},{"key":"category","type":2,"value":"shop"},{"key":"price","type":1,"value":30},{"key":"quantity","type":1,"value":2},{"key":"type","type":2,"value":"crystals"}]}})"}},
            {"finish completed",
             [](auto& d) { d.logFirstSessionFinish(FirstSessionFinishReason::Completed, 20, "x"); },
             {R"({"method":"Tutorial","arguments":{"step":-2}})"}},
            {"finish skipped",
             [](auto& d) { d.logFirstSessionFinish(FirstSessionFinishReason::Skipped, 3, "x"); },
             {R"({"method":"Tutorial","arguments":{"step":0}})"}},
            {"custom value keeps its key",
             [](auto& d) { d.setCustomValue("Coins", StatisticsParameters::Value::createInt(5)); },
             {R"({"method":"SetUserData","arguments":{"key":"Coins","type":1,"value":5}})"}},
            {"level up", [](auto& d) { d.logLevelUp(8); }, {R"({"method":"LevelUp","arguments":{"level":8}})"}},
        };
    for (const auto& [name, call, parcels] : cases) {
        // One provider serves all rows and its messages pile up, so each row compares only those
        // sent since this count. For the payment without a price that slice must be empty.
        const std::size_t before = sent().size();
        call(*devToDev);
        const std::vector<std::string> all = sent();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), parcels) << name;
    }
    // A missing price leaves a warning in the log; it is looked for once, after all rows have run.
    EXPECT_TRUE(logContains("No price", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace bw::test
