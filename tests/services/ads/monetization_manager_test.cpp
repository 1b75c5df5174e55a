/*
 * Exercises how a player is sorted into a rewarded-video segment and what follows from it: flash
 * sale pricing, the rewarded limits of the policy, the interval between bubbles and the payer
 * statistics. A test writes the age or the transactions straight into the player record, then lets
 * the manager look at it through its start-up, an attribution or updateSegments, and reads back
 * the segment and the reported events. The manager and the remote configuration are process-wide,
 * so the fixture resets them around each test.
 */
#include "services/ads/monetization_manager.h"
#include "../analytics/vocabulary_fixture.h"
#include "config/remote/remote_config_json.h"
#include "config/remote/remote_config_manager.h"
#include "core/secure/secured_key_value.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/wallet/payment_transaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bw::test {
namespace {

class MonetizationManagerTest : public VocabularyFixture {
protected:
    // The manager is dropped before the store is opened for the device, so a test begins with no
    // segmentation held in memory from the test before it.
    MonetizationManagerTest() {
        MonetizationManager::relogin();
        SecuredKeyValue::init("device-1");
    }
    ~MonetizationManagerTest() override {
        MonetizationManager::relogin();
        // Tests install their own remote configuration in a singleton; without the empty package
        // here its limits would reach the next test.
        RemoteConfigManager::Instance().setRemoteConfig(RemoteConfigPackage());
    }
    MonetizationManager& monetization() { return MonetizationManager::Instance(); }
    // Steps frames until the start-up routine has ended, so a test can check its results on the
    // following line.
    void start() { stepUntilCompleted(awaitRoutine(monetization().init())); }
    void addPayment(std::int32_t dollars, bool sandbox = false) {
        record().coreData->transactions.push_back(
            PaymentTransaction{"crystals_1", "", dollars, 1000, sandbox}.toRecord());
    }
    std::vector<std::string> segmentEvents() const { return facadeEvents("user_segment"); }
    // The two live-op keys are printed even when they have no value, so the expected text ends in
    // an empty field.
    static std::string segmentEvent(const std::string& segment) {
        return "user_segment segment_type=RVCap segment_id=" + segment + " live_op= live_op_detail=";
    }
    std::int64_t now() const { return BackendTime::BackendNow().asBackendTime(); }
};

TEST_F(MonetizationManagerTest, ANewPlayerHasNoSegmentTheNewPolicyAndReportsTheDefaultOnce) {
    // One second old, far below the three days after which a non-payer gets a segment. The event
    // names RVCap.default although the current segment stays empty.
    record().created = now() - 1000;
    start();
    EXPECT_FALSE(monetization().playerSegmentation().segmentRewardedVideo.currentSegment);
    EXPECT_EQ(monetization().getFlashSalePricing(), FlashSalePricing::Payer);
    EXPECT_EQ(segmentEvents(), (std::vector<std::string>{segmentEvent("RVCap.default")}));
    // The journal is not cleared here, so the count of 1 below covers both starts and proves that
    // the second one added nothing.
    MonetizationManager::relogin();
    start();
    EXPECT_EQ(segmentEvents().size(), 1u) << "reported once per device: the stored segmentation remembers it";
}

TEST_F(MonetizationManagerTest, TheCampaignMustContainCapitalMai) {
    // The match is case-sensitive: MAI inside Spring_MAI_2 gives the segment and non-payer
    // pricing, while the same name in lower case leaves the player without a segment and with
    // payer pricing.
    const struct {
        const char* campaign;
        std::optional<std::string> segment;
        FlashSalePricing pricing;
    } cases[] = {{"Spring_MAI_2", "RVCap.mai", FlashSalePricing::NonPayer},
                 {"spring_mai_2", std::nullopt, FlashSalePricing::Payer}};
    for (const auto& [campaign, segment, pricing] : cases) {
        // Otherwise the second row would run against a manager that the first row had already put
        // in RVCap.mai.
        MonetizationManager::relogin();
        record().created = now();
        monetization().onAttributionReady(devices::AdjustAttribution{"", "net", campaign, "", ""});
        EXPECT_EQ(monetization().playerSegmentation().segmentRewardedVideo.currentSegment, segment) << campaign;
        EXPECT_EQ(monetization().getFlashSalePricing(), pricing) << campaign;
    }
}

TEST_F(MonetizationManagerTest, ANonPayerOlderThanThreeDaysStrictlyBecomesNoPayments) {
    const struct {
        // Three days are 3 * 86400000 = 259200000 ms. That exact age is still too young, and one
        // millisecond more is enough.
        std::int64_t age;
        std::optional<std::string> segment;
    } cases[] = {{259200000, std::nullopt}, {259200001, "RVCap.nopayments"}};
    for (const auto& [age, segment] : cases) {
        MonetizationManager::relogin();
        clearJournal();
        // The boundary row relies on the backend clock standing still until updateSegments: one
        // millisecond of drift would turn 259200000 into the second case.
        record().created = now() - age;
        monetization().updateSegments();
        EXPECT_EQ(monetization().playerSegmentation().segmentRewardedVideo.currentSegment, segment) << age;
        EXPECT_EQ(segmentEvents().size(), 1u);
    }
    // The journal was cleared for each row, so this holds the report of the last row alone.
    EXPECT_EQ(segmentEvents(), (std::vector<std::string>{segmentEvent("RVCap.nopayments")}));
}

TEST_F(MonetizationManagerTest, AFirstPaymentMovesAnySegmentToCustomerWithThePayerPolicy) {
    record().created = now() - 10 * kDayMs;
    monetization().updateSegments();
    ASSERT_EQ(monetization().playerSegmentation().segmentRewardedVideo.currentSegment, "RVCap.nopayments");
    addPayment(5);
    // The payment was written directly into the record, so the segmentation has to be asked to
    // look again. Having paid outweighs the age that gave RVCap.nopayments.
    monetization().updateSegments();
    EXPECT_EQ(monetization().playerSegmentation().segmentRewardedVideo.currentSegment, "RVCap.customer");
    EXPECT_EQ(segmentEvents().back(), segmentEvent("RVCap.customer"));
    // The configuration arrives after the segment was chosen. The policy still returns the payer
    // limit of 7, with no further updateSegments.
    RemoteConfigManager::Instance().setRemoteConfig(JSONObject(
        std::string_view(R"({"entries":[)" + section("speedUp", line("speedUp.payer.perDay", 1, 7)) + "]}")));
    EXPECT_EQ(monetization().policy().speedUpRewardedDailyLimit, 7);
}

TEST_F(MonetizationManagerTest, NewPlayersGetFewerBubblesAndABrokenFactorKeepsTheInterval) {
    // The configured 400 acts as the factor 0.4, and the base interval of 10 is divided by it.
    RemoteConfigManager::Instance().setRemoteConfig(JSONObject(
        std::string_view(R"({"entries":[)" + section("bubble", line("lessBubblesForNewPlayer", 3, 400)) + "]}")));
    EXPECT_EQ(MonetizationManager::newPolicy().intervalBetweenBubbles, 25) << "10 / 0.4 below level 5";
    RemoteConfigManager::Instance().setRemoteConfig(RemoteConfigPackage());
    EXPECT_EQ(MonetizationManager::newPolicy().intervalBetweenBubbles, 20) << "10 / 0.5 by default";
    // Zero, negative, NaN and infinite factors leave the interval at 10. A tiny valid factor is
    // clamped: 10 / 1e-9 is 10000000000, beyond 32 bits. 10 / 0.8 is 12.5 and gives 12.
    const struct {
        float factor;
        std::int32_t interval;
    } cases[] = {{0.0f, 10},
                 {-0.5f, 10},
                 {std::numeric_limits<float>::quiet_NaN(), 10},
                 {std::numeric_limits<float>::infinity(), 10},
                 {1e-9f, std::numeric_limits<std::int32_t>::max()},
                 {0.4f, 25},
                 {0.8f, 12}};
    for (const auto& [factor, interval] : cases)
        EXPECT_EQ(MonetizationManager::newPlayerBubbleInterval(10, factor), interval) << factor;
    EXPECT_TRUE(logContains("lessBubblesForNewPlayer", engine::LogLevel::Warning));
}

TEST_F(MonetizationManagerTest, TheNonPayersTimeIsComputedInSixtyFourBits) {
    RemoteConfigManager::Instance().setRemoteConfig(JSONObject(
        std::string_view(R"({"entries":[)" + section("energy", line("rv.segment.nonPayerDays", 1, 30000)) + "]}")));
    // 30000 days are 2592000000000 ms. Cut to 32 bits this would be 2134720512 ms, about 24.7
    // days, and the 100-day-old player below would wrongly land in RVCap.nopayments.
    EXPECT_EQ(MonetizationManager::timeForNonPayers(), 30000LL * kDayMs);
    record().created = now() - 100 * kDayMs;
    monetization().updateSegments();
    EXPECT_FALSE(monetization().playerSegmentation().segmentRewardedVideo.currentSegment);
}

TEST_F(MonetizationManagerTest, PayerStatisticsOverTheRecordsTransactions) {
    // With no transactions the average is 0 rather than a division by zero.
    EXPECT_EQ(PaymentsManager::getAverageCheck(), 0.0f);
    EXPECT_EQ(PaymentsManager::getTransactionsCount(), 0);
    // The average covers the last five payments: (2 + 3 + 4 + 5 + 10) / 5 = 4.8, while the count
    // covers all six. With fewer than five it divides by what is there, so 2 and 4 give 3.
    for (const int dollars : {1, 2, 3, 4, 5, 10}) addPayment(dollars);
    EXPECT_FLOAT_EQ(PaymentsManager::getAverageCheck(), 4.8f);
    EXPECT_EQ(PaymentsManager::getTransactionsCount(), 6);
    record().coreData->transactions.clear();
    for (const int dollars : {2, 4}) addPayment(dollars);
    EXPECT_FLOAT_EQ(PaymentsManager::getAverageCheck(), 3.0f);
    record().coreData->transactions.clear();
    for (const int dollars : {20, 1, 1, 1, 1, 1}) addPayment(dollars);
    // The 20 is the oldest of six, so a window of five misses it and finds 1. A window of 0 means
    // no limit and finds the 20.
    EXPECT_EQ(PaymentsManager::getHighestCheck(5), 1);
    EXPECT_EQ(PaymentsManager::getHighestCheck(0), 20);
}

TEST_F(MonetizationManagerTest, TheVideoCountersOfTheDayAndSessionAdvanceAndSave) {
    startManager();
    start();
    monetization().logRewardedVideoBubble();
    monetization().logRewardedVideoSpeedUp();
    EXPECT_EQ(monetization().statusSession().rvUnlockedBubbles, 1);
    EXPECT_EQ(monetization().statusToday().rvSpeedUps, 1);
    // Read from the record and not from the manager, so a day status that had changed in memory
    // alone would fail here.
    EXPECT_GT(readRecordPart<AccumulatedUserInfo>(record().coreData->userInfo).todayMonetizationStatus.lastUpdate, 0);
}

}  // namespace
}  // namespace bw::test
