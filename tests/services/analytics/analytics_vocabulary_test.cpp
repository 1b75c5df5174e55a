/*
 * Checks which analytics events each report sends and how the accumulated counters behind them are
 * kept. Reports go through the analytics manager to the facade, whose events are read back as
 * text, while the counters are written to the player record and queued as a save action. Much of
 * the behaviour depends on order: counting reports need the start-up first, whereas level-ups and
 * finished videos work from the record alone. A stored switch, a large crystal amount or a sandbox
 * payment silences the facade, so several tests set or clear that state by hand.
 */
#include "core/secure/secured_key_value.h"
#include "core/time/backend_time_manager.h"
#include "core/utils/saturating.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/payment_transaction.h"
#include "vocabulary_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace bw::test {
namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

class AnalyticsVocabularyTest : public VocabularyFixture {
protected:
    std::int64_t now() const { return BackendTime::BackendNow().asBackendTime(); }
    // Reads the counters from the record and not from the manager's memory, so a match proves that
    // they were saved.
    AccumulatedUserInfo recordCounters() { return readRecordPart<AccumulatedUserInfo>(record().coreData->userInfo); }
    // Looks through the actions not yet sent to the backend and returns the payload of each
    // counter save as JSON text.
    std::vector<std::string> queuedUserInfoSaves() const {
        std::vector<std::string> found;
        for (const auto& parcel : queue.pending.holder()->pending_actions)
            if (parcel.actionType == "analytics.user-info.save") found.push_back(parcel.data->ToString());
        return found;
    }
};

TEST_F(AnalyticsVocabularyTest, TheCrystalsGuardSwitchesAnalyticsOffAboveFiftyThousandForGood) {
    startManager();
    // The guard is strict: 50000 in one report passes and 50001 trips it.
    manager().logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Crystals, 50000, RefererCategory::Unknown,
                                  std::nullopt, "a");
    EXPECT_FALSE(Statistics2::doNotReport());
    EXPECT_EQ(facadeEvents("game_economy").size(), 1u) << "exactly 50000 still reports";

    manager().logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Crystals, 50001, RefererCategory::Unknown,
                                  std::nullopt, "b");
    EXPECT_TRUE(Statistics2::doNotReport());
    // The count stays at 1, so the guard is checked before the event is sent and not after it.
    EXPECT_EQ(facadeEvents("game_economy").size(), 1u) << "the event that crossed is already suppressed";
    EXPECT_TRUE(KeyValue::readBool("no-analytics")) << "stored, so a restart keeps it";

    AnalyticsManager::relogin();
    // Clears the live switch as a restart would, so the final check can succeed only through the
    // stored flag.
    Statistics2::setDoNotReport(false);
    AnalyticsManager::refreshNoAnalytics();
    EXPECT_TRUE(Statistics2::doNotReport());
}

TEST_F(AnalyticsVocabularyTest, OnlyACrystalBalanceAboveTheGuardSwitchesAnalyticsOffAtALayerEvent) {
    // Two billion coins do not matter, and the crystal limit is strict again: 50000 passes, 50001
    // switches reporting off.
    const struct {
        std::int32_t coins;
        std::int32_t crystals;
        bool off;
    } cases[] = {{2'000'000'000, 10, false}, {0, 50000, false}, {0, 50001, true}};
    for (const auto& [coins, crystals, off] : cases) {
        // Both the stored flag and the live switch have to be cleared for each row, since either
        // would carry an earlier result over.
        KeyValue::writeBool("no-analytics", false);
        Statistics2::setDoNotReport(false);
        CoinsManager::Instance().coins().setValue(coins);
        CrystalsManager::Instance().setCrystalsQuantity(crystals);
        // No currency changes hands in this call: opening the store is enough to have the current
        // balance checked.
        AnalyticsManager::logOpenGameStore(RefererCategory::Unknown, std::nullopt);
        EXPECT_EQ(Statistics2::doNotReport(), off) << coins << " " << crystals;
    }
    // The balances live in singletons, so they are dropped here rather than left for the next
    // test.
    CoinsManager::relogin();
    CrystalsManager::relogin();
}

TEST_F(AnalyticsVocabularyTest, EnergyMilestonesGoOutOnlyWhenTheTotalIsExactlyOne) {
    startManager();
    // The running total is 139, 141, 220, 221. It jumps over 140, so that milestone is missed, and
    // only 220 is hit exactly. The expected lists accumulate because the events are not cleared
    // between the steps.
    const struct {
        std::int32_t spend;
        std::vector<std::string> milestones;
    } steps[] = {{139, {}}, {2, {}}, {79, {"adjust:Energy220"}}, {1, {"adjust:Energy220"}}};
    for (const auto& [spend, expected] : steps) {
        manager().logGameEconomyEvent(GameEconomyType::Consumed, PaymentCurrency::Energy, spend,
                                      RefererCategory::Unknown, std::nullopt, "");
        EXPECT_EQ(milestones(), expected) << spend;
    }
    EXPECT_EQ(manager().userInfo()->energySpent, 221);

    AnalyticsManager::relogin();
    // Starts again from 130 in the record, and 10 more make exactly 140. Purchased energy counts
    // as spent just as consumed energy does. The earlier milestone is still in the list.
    record().coreData->userInfo = newRecordPart(JSONObject::createFromString(R"({"energySpent": 130})"));
    startManager();
    manager().logGameEconomyEvent(GameEconomyType::Purchased, PaymentCurrency::Energy, 10, RefererCategory::Unknown,
                                  std::nullopt, "");
    EXPECT_EQ(milestones(), (std::vector<std::string>{"adjust:Energy220", "adjust:Energy140"}));
}

TEST_F(AnalyticsVocabularyTest, RetentionMilestonesAfterAWeekAwayGoOutOnceAtTheLogin) {
    // Eight days is past both the 3-day and the 7-day mark, so one login sends the two milestones
    // together.
    record().created = now() - 8 * kDayMs;
    startManager();
    EXPECT_EQ(milestones(), (std::vector<std::string>{"adjust:Day3.Retention", "adjust:Day7.Retention"}));
    EXPECT_EQ(TesselAnalytics::Instance().getIntDataKey("retentionDays"), 8);
    // The stored day is already 8, so a second login on that day finds no new milestone to send.
    manager().logAppLogin();
    EXPECT_EQ(milestones().size(), 2u) << "the next login of the same day";
}

TEST_F(AnalyticsVocabularyTest, TheLoginReportSendsTheDayAndTheOpeningBalance) {
    startManager();
    const std::int64_t at = now();
    // Whole hours are divided by 24 and rounded to the nearest day, so the number changes around
    // the middle of a day and not at its start: hour 35 is 1.46 and gives 1, hour 37 is 1.54 and
    // gives 2.
    const std::int32_t dayId = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(at / 3600000) / 24.0));
    EXPECT_EQ(facadeEvents("Activity Date"),
              (std::vector<std::string>{"Activity Date dayId=" + std::to_string(dayId) +
                                        " date=" + TimeUtilsMS::getDateString(at) + " analyticsVersion=2"}));
    EXPECT_EQ(facadeEvents("game_open_balance"),
              (std::vector<std::string>{"game_open_balance live_op= live_op_detail="}));
    EXPECT_TRUE(deltaDnaEvents().empty()) << "DeltaDNA is off in this build";
}

TEST_F(AnalyticsVocabularyTest, WithGameServerTimeInvalidTheLoginReportSendsNothing) {
    // Set before the start-up, because the login report is sent during it.
    BackendTimeManager::Instance()->setTimeValidity(false);
    startManager();
    EXPECT_TRUE(facadeEvents().empty());
}

TEST_F(AnalyticsVocabularyTest, TheDaysSinceInstallAreWholeDaysHalvesToEvenAndMinusOneOutsideAYear) {
    // Half days round to the even neighbour: 12 hours are 0.5 and give 0, 36 hours are 1.5 and
    // give 2, and one millisecond less gives 1. An age of 366 days, or an install time in the
    // future, gives -1.
    const struct {
        std::int64_t age;
        std::int32_t days;
    } cases[] = {{0, 0},
                 {12 * 3600000LL, 0},
                 {36 * 3600000LL, 2},
                 {36 * 3600000LL - 1, 1},
                 {365 * kDayMs, 365},
                 {366 * kDayMs, -1},
                 {-kDayMs, -1}};
    for (const auto& [age, days] : cases)
        EXPECT_EQ(AnalyticsManager::daysSinceInstall(1'000'000'000'000 - age, 1'000'000'000'000), days) << age;
}

TEST_F(AnalyticsVocabularyTest, ALegacyRecordMovesIntoThePlayerRecordOnce) {
    // The store has to be opened for a device before the legacy counters can be written to it.
    SecuredKeyValue::init("device-1");
    AccumulatedUserInfo legacy;
    legacy.mergedItems = 77;
    SecuredKeyValue::write(AnalyticsManager::STORAGE_PLAYER_STATS_PERSISTENT, legacy);
    startManager();
    EXPECT_EQ(recordCounters().mergedItems, 77);
    ASSERT_EQ(queuedUserInfoSaves().size(), 1u);
    EXPECT_NE(queuedUserInfoSaves()[0].find(R"("mergedItems":77)"), std::string::npos);
    // The old entry is emptied after the move, so the next start-up has nothing left to bring
    // over.
    EXPECT_TRUE(SecuredKeyValue::readSimpleString(AnalyticsManager::STORAGE_PLAYER_STATS_PERSISTENT, "").empty());
}

TEST_F(AnalyticsVocabularyTest, CurrencyReportsSendTheirEventsAndCountTheirTotals) {
    startManager();
    // One report sends two events. The shelf id appears only in Coins Usage, while game_economy
    // carries the product id as its detail.
    manager().logInnerCurrencyUsage("booster_1", 30, PaymentCurrency::Coins,
                                    PurchaseReferer{RefererCategory::GameStore, "shelf"}, std::nullopt);
    EXPECT_EQ(facadeEvents("Coins Usage"),
              (std::vector<std::string>{"Coins Usage referer=GameStore refererId=shelf coins=30 productId=booster_1"}));
    EXPECT_EQ(facadeEvents("game_economy"),
              (std::vector<std::string>{"game_economy resource_name=coins resource_quantity=30 source_type=consumed "
                                        "source_context=GameStore source_context_detail=booster_1 live_op= "
                                        "live_op_detail="}));
    const struct {
        GameEconomyType type;
        PaymentCurrency currency;
        // A pointer to the member that the report should raise, so one loop can check different
        // counters. Purchased and Consumed crystals both go to crystalsSpent.
        std::int32_t AccumulatedUserInfo::*counter;
    } counters[] = {{GameEconomyType::Purchased, PaymentCurrency::Crystals, &AccumulatedUserInfo::crystalsSpent},
                    {GameEconomyType::Consumed, PaymentCurrency::Crystals, &AccumulatedUserInfo::crystalsSpent},
                    {GameEconomyType::Earned, PaymentCurrency::Crystals, &AccumulatedUserInfo::crystalsEarned},
                    {GameEconomyType::Earned, PaymentCurrency::Coins, &AccumulatedUserInfo::coinsEarned},
                    {GameEconomyType::Consumed, PaymentCurrency::Coins, &AccumulatedUserInfo::coinsSpent}};
    for (const auto& [type, currency, counter] : counters) {
        // Compared with the value before, since the 30 coins above and the earlier rows have
        // already moved some counters.
        const std::int32_t before = manager().userInfo().value().*counter;
        manager().logGameEconomyEvent(type, currency, 7, RefererCategory::Unknown, std::nullopt, "");
        EXPECT_EQ(manager().userInfo().value().*counter, before + 7);
        EXPECT_EQ(recordCounters().*counter, before + 7) << "saved into the record";
    }
    // All the reports above leave a single pending action, so the queue does not grow with the
    // number of events.
    EXPECT_EQ(queuedUserInfoSaves().size(), 1u) << "one whole-record save replaces the previous unsent one";
}

TEST_F(AnalyticsVocabularyTest, CountersStopAtTheLargestWholeNumberInsteadOfWrapping) {
    // mergedItems is already at the limit. coinsSpent is 47 below it, so adding 1000 would give
    // 2147484600 and wrap to a negative number.
    record().coreData->userInfo = newRecordPart(JSONObject::createFromString(
        R"({"mergedItems": 2147483647, "coinsSpent": 2147483600, "rewardedVideosToday": 2147483647})"));
    startManager();
    MergeItem item;
    manager().logMergeItem(item, std::nullopt);
    manager().logGameEconomyEvent(GameEconomyType::Consumed, PaymentCurrency::Coins, 1000, RefererCategory::Unknown,
                                  std::nullopt, "");
    EXPECT_EQ(manager().userInfo()->mergedItems, kMaxInt);
    EXPECT_EQ(manager().userInfo()->coinsSpent, kMaxInt);
    // The amount has 64 bits, and in the last row -1 plus the smallest 64-bit value would overflow
    // even a 64-bit sum. The limits therefore have to hold without a plain addition first.
    const struct {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum;
    } sums[] = {{kMaxInt, 1, kMaxInt},
                {5, -10, -5},
                {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::min()},
                {0, std::numeric_limits<std::int64_t>::max(), kMaxInt},
                {-1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int32_t>::min()}};
    for (const auto& [value, amount, sum] : sums) EXPECT_EQ(saturatingAdd(value, amount), sum) << value << amount;
}

TEST_F(AnalyticsVocabularyTest, TheRewardedVideoCounterOfYesterdayReadsZeroAndTodaysFirstStoresOne) {
    AccumulatedUserInfo yesterday;
    yesterday.rewardedVideosToday = 4;
    // The 4 videos were counted a day ago, so they read as 0 today. The next impression stores 1
    // and not 5, which shows that the old count is dropped and not continued.
    yesterday.lastRewardedVideo = now() - kDayMs;
    record().coreData->userInfo = newRecordPart(yesterday.toJSON());
    startManager();
    EXPECT_EQ(manager().getTodayWatchedRewardedVideos(), 0);
    manager().saveRewardedVideoImpression();
    EXPECT_EQ(manager().getTodayWatchedRewardedVideos(), 1);
    EXPECT_EQ(recordCounters().rewardedVideosToday, 1);
}

TEST_F(AnalyticsVocabularyTest, AStoredNoAnalyticsSilencesTheFacadeFromTheLoginReportOn) {
    // The flag is stored and read back before the start-up, so the login report is already
    // silenced.
    KeyValue::writeBool("no-analytics", true);
    AnalyticsManager::refreshNoAnalytics();
    startManager();
    EXPECT_TRUE(facadeEvents().empty());
    EXPECT_TRUE(Statistics2::doNotReport());
    // Clearing the switch takes effect at once, without another start-up, and the next event goes
    // out.
    manager().setNotAnalytics(false);
    AnalyticsManager::logOpenScene("Map Scene");
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{"Open Scene scene=Map Scene"}));
}

TEST_F(AnalyticsVocabularyTest, ASandboxPaymentInTheRecordSilencesTheFacadeForThatPlayer) {
    startManager();
    AnalyticsManager::logOpenScene("before");
    auto updated = std::make_shared<Player>(record());
    // Copying the player alone would share its core data. Without this second copy the payment
    // would land in the current record before the backend update is delivered.
    updated->coreData = std::make_shared<PlayerCoreData>(*record().coreData);
    updated->coreData->transactions.push_back(PaymentTransaction{"crystals_1", "", 1, now(), true}.toRecord());
    // The new record arrives the way a backend update does, and the sandbox payment in it silences
    // the facade from then on. The event sent earlier stays.
    queue.api.setPlayerFromBackend(updated);
    EXPECT_TRUE(PaymentsManager::hasSandboxTransactions().value());
    AnalyticsManager::logOpenScene("after");
    EXPECT_EQ(facadeEvents("Open Scene"), (std::vector<std::string>{"Open Scene scene=before"}));
}

TEST_F(AnalyticsVocabularyTest, LevelUpAndAFinishedVideoBeforeTheStartUpUseTheRecordAndNeedOne) {
    record().coreData->userInfo = newRecordPart(JSONObject::createFromString(R"({"lastLevelUp": 1})"));
    // Called without startManager on purpose: the event is sent and the counters are read from and
    // saved to the record, while the manager stays uninitialised.
    manager().logLevelUp(3);
    EXPECT_EQ(facadeEvents("Level Up"), (std::vector<std::string>{"Level Up newLevel=3"}));
    EXPECT_GT(recordCounters().lastLevelUp, 1) << "the record's counters were saved";
    manager().logRewardedVideo(VideoAdAnalyticsEvent::Finish, {"Energy", "", std::nullopt, 0, 1, std::nullopt});
    EXPECT_EQ(recordCounters().rewardedVideosToday, 1);
    EXPECT_FALSE(manager().isInitialized());

    // With no Api installed there is no player record, so the counters are absent and both reports
    // below have to return without sending.
    Api::installForTests(nullptr);
    EXPECT_FALSE(manager().getUserInfo().has_value());
    manager().logLevelUp(4);
    manager().logRewardedVideo(VideoAdAnalyticsEvent::Finish, {"Energy", "", std::nullopt, 0, 1, std::nullopt});
    EXPECT_TRUE(facadeEvents("Level Up newLevel=4").empty()) << "nothing without a record";
    // The queue's Api goes back in, so that code running after the test body finds one again.
    Api::installForTests(&queue.api);
}

TEST_F(AnalyticsVocabularyTest, TheDeltaDnaStartWithoutAPlayerIsLoggedAndTheStartUpGoesOn) {
    // A separate Api on which no player was ever set. The start-up has to log the missing record
    // and carry on to the end.
    Api api(queue.localApi);
    Api::installForTests(&api);
    EXPECT_NO_THROW(startManager());
    EXPECT_TRUE(logContains("[DeltaDna] Init: no player record", engine::LogLevel::Exception));
    EXPECT_TRUE(manager().isInitialized());
    // The local Api is destroyed when the test ends, so it must be replaced before then, or the
    // installed pointer would dangle.
    Api::installForTests(&queue.api);
}

TEST_F(AnalyticsVocabularyTest, CountingReportsBeforeTheStartUpDoNothing) {
    MergeItem item;
    // These reports are dropped and not held back: after the start-up the same overflow report has
    // to be made again before it counts.
    manager().logMergeItem(item, std::nullopt);
    manager().logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Coins, 5, RefererCategory::Unknown,
                                  std::nullopt, "");
    manager().logExperienceOverflow(1234, 6);
    EXPECT_TRUE(facadeEvents().empty());
    EXPECT_TRUE(queuedUserInfoSaves().empty());
    startManager();
    manager().logExperienceOverflow(1234, 6);
    EXPECT_EQ(recordCounters().experienceOverflowTime, 1234);
    EXPECT_EQ(recordCounters().experienceOverflowLevel, 6);
    // A reset clears the copy in the record as well as the one in memory, so old counters cannot
    // return with the next start-up.
    manager().reset();
    EXPECT_EQ(recordCounters().experienceOverflowTime, 0) << "a progress reset empties the record";
}

}  // namespace
}  // namespace bw::test
