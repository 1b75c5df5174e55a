/*
 * Pins down what the analytics calls hand to two recorded sinks, the facade and the DeltaDNA
 * plug-in. While the deltaDnaReporting switch is off, the plug-in side gets neither a call nor a
 * queued event. Once it is on, logged events wait in the SDK singleton until start succeeds and
 * are then recorded in the order they were logged. Expected values are exact strings, so a change
 * of field order or number format fails here too.
 */
#include "game/economy/wallet/crystals_manager.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "vocabulary_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class DeltaDnaTest : public VocabularyFixture {
protected:
    static FeatureSwitches switchedOn() {
        FeatureSwitches switches;
        switches.deltaDnaReporting = true;
        return switches;
    }
    static StatisticsParametersPtr own() { return parameters({{"a", number(1)}}); }
    static InGameEventInfo liveEvent() { return {"event-7", "Spring"}; }
};

TEST_F(DeltaDnaTest, WithTheSwitchOffOnlyTheFacadeCopyGoesOutWithTheLiveEventPair) {
    DeltaDnaSdk::Instance().start("player-1");
    DeltaDnaAnalytics::logEvent("e", own(), liveEvent());
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{"e a=1 live_op=event-7 live_op_detail=Spring"}));
    EXPECT_TRUE(recorded("DeltaDNA").empty());
    EXPECT_EQ(DeltaDnaSdk::Instance().pendingCount(), 0u);
}

TEST_F(DeltaDnaTest, WithTheSwitchOffACrystalBalanceAboveTheGuardStillSwitchesAnalyticsOff) {
    // The balance check runs inside logEvent, even for an event without parameters. With 50001
    // crystals the call turns doNotReport on and its own event is already held back, so the facade
    // stays empty.
    CrystalsManager::Instance().setCrystalsQuantity(50001);
    DeltaDnaAnalytics::logEvent("e", nullptr, std::nullopt);
    EXPECT_TRUE(Statistics2::doNotReport());
    EXPECT_TRUE(facadeEvents().empty());
    CrystalsManager::relogin();
}

TEST_F(DeltaDnaTest, BeforeTheStartTrackedEventsWaitAndAreRecordedInOrderSuppressedOnesAreNotQueued) {
    ScopedFeatureSwitches on(switchedOn());
    DeltaDnaSdk::Instance().setConfig({"dev-key", "live-key", "https://c/collect/api", "https://e", true, true});
    DeltaDnaAnalytics::logEvent("first", own(), std::nullopt);
    // Suppression is decided when the event is logged, not when the queue is flushed: the flag is
    // cleared again before start, yet this event never appears.
    Statistics2::setDoNotReport(true);
    DeltaDnaAnalytics::logEvent("suppressed", own(), std::nullopt);
    Statistics2::setDoNotReport(false);
    // The trailing true sends the event's own parameters alone. Here there are none, so the values
    // are {} although a live event is passed, while "first" gains the live_op pair, the level and
    // the balances.
    DeltaDnaAnalytics::logEvent("second", nullptr, liveEvent(), true);
    EXPECT_EQ(DeltaDnaSdk::Instance().pendingCount(), 2u);
    DeltaDnaSdk::Instance().start("player-1");
    EXPECT_EQ(
        recorded("DeltaDNA"),
        (std::vector<std::string>{
            R"({"call":"start","environment":0,"developmentKey":"***","liveKey":"***","collectUrl":"https://c/collect/api","engageUrl":"https://e","userId":"player-1"})",
            R"({"call":"recordEvent","event":"first","values":{"a":1,"live_op":"","live_op_detail":"","player_level":0,"balance_energy":0,"balance_coins":0,"balance_crystals":0}})",
            R"({"call":"recordEvent","event":"second","values":{}})"}));
    EXPECT_TRUE(logContains("[DeltaDnaSdk] Init: UserId=player-1"));
    EXPECT_FALSE(logContains("dev-key"));
}

TEST_F(DeltaDnaTest, AFailingStartIsLoggedAndKeepsTheQueue) {
    ScopedFeatureSwitches on(switchedOn());
    plugins.deltaDna.setStartFails(true);
    DeltaDnaAnalytics::logEvent("waits", nullptr, std::nullopt);
    DeltaDnaSdk::Instance().start("player-1");
    EXPECT_FALSE(DeltaDnaSdk::Instance().isStarted());
    EXPECT_EQ(DeltaDnaSdk::Instance().pendingCount(), 1u);
    EXPECT_TRUE(logContains("[DeltaDnaSdk] Start failed", engine::LogLevel::Warning));
}

TEST_F(DeltaDnaTest, AnAttributionReportsOnlyItsNonEmptyFields) {
    // The attribution fields are tracker name, network, campaign, ad group and creative, in that
    // order. The network also fills acquisitionChannel, so the first case yields two entries from
    // one field.
    const struct {
        devices::AdjustAttribution attribution;
        const char* event;
    } cases[] = {
        {{"", "Organic", "", "", ""},
         "adjustAttribution acquisitionChannel=Organic adjAttrNetwork=Organic live_op= live_op_detail="},
        {{"tracker", "net", "Spring_MAI_2", "group", "banner"},
         "adjustAttribution acquisitionChannel=net adjAttrAdgroup=group adjAttrCampaign=Spring_MAI_2 "
         "adjAttrCreative=banner adjAttrNetwork=net adjAttrTrackerName=tracker live_op= live_op_detail="},
    };
    for (const auto& [attribution, event] : cases) {
        DeltaDnaAnalytics::logAdjustAttribution(attribution);
        EXPECT_EQ(facadeEvents().back(), event);
    }
    // The facade list grows over the test, so a missing attribution is checked by an unchanged
    // count.
    const std::size_t sent = facadeEvents().size();
    DeltaDnaAnalytics::logAdjustAttribution(std::nullopt);
    EXPECT_EQ(facadeEvents().size(), sent);
}

TEST_F(DeltaDnaTest, APurchaseWithoutGiftCrystalsSendsAnEmptyProductsReceivedRecord) {
    ScopedFeatureSwitches on(switchedOn());
    DeltaDnaSdk::Instance().start("player-1");
    BonusGift noCrystals;
    BonusGift crystals;
    crystals.crystals = 500;
    // Real money is given in minor units: 4.99 USD becomes 499, while 600 JPY below stays 600
    // because the yen has no smaller unit.
    DeltaDnaAnalytics::logPurchase("crystals_10", InAppPrice(4.99, "USD"), INativeProduct{"GPA.1"}, &noCrystals,
                                   nullptr);
    DeltaDnaAnalytics::logPurchase("crystals_10", InAppPrice(600, "JPY"), std::nullopt, &crystals, nullptr);
    const std::vector<std::string> events = deltaDnaEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].find(R"("transactionID":"GPA.1")"), std::string::npos);
    EXPECT_NE(
        events[0].find(
            R"("productsSpent":{"realCurrency":{"realCurrencyType":"USD","realCurrencyAmount":499}},"productsReceived":{})"),
        std::string::npos);
    EXPECT_NE(events[1].find(R"("realCurrencyAmount":600)"), std::string::npos);
    EXPECT_NE(
        events[1].find(
            R"("productsReceived":{"virtualCurrencies":[{"virtualCurrencyName":"crystals","virtualCurrencyType":"PREMIUM","virtualCurrencyAmount":500}]})"),
        std::string::npos);
    EXPECT_TRUE(facadeEvents().empty()) << "the facade has its own payment report";
}

TEST_F(DeltaDnaTest, ABooleanTravelsToTheSdkAsABoolean) {
    ScopedFeatureSwitches on(switchedOn());
    DeltaDnaSdk::Instance().start("u");
    // The flag must arrive as true and not as 1, and the integer 0 must stay a number. The
    // trailing true keeps the level and balance fields out of the expected text.
    auto list = std::make_shared<StatisticsParameters>();
    list->setBool("flag", true);
    list->setInt("n", 0);
    list->setString("s", "t");
    DeltaDnaAnalytics::logEvent("b", list, std::nullopt, true);
    EXPECT_EQ(deltaDnaEvents(), (std::vector<std::string>{R"(b {"flag":true,"n":0,"s":"t"})"}));
}

}  // namespace
}  // namespace bw::test
