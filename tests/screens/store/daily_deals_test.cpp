/*
 * Follows the daily-deal position from the player's saved record through the manager and back into
 * the record. The total spend picks a payer group, and the saved position picks an offer within
 * that group's list. A new device day moves the position on by one, or back to zero when the group
 * changes or the list ends. Tests set up a past state by saving it, restart the manager so that it
 * loads that state, and then compare the manager with what was stored.
 */
#include <gtest/gtest.h>

#include "game/economy/offers/player_daily_deals.h"
#include "screens/store/daily_deals_manager.h"
#include "support/economy/sales_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kDay = 86'400'000;

class DailyDealsTest : public test::SalesFixture {
protected:
    // Asked for anew at each use, because restartDeals() replaces the manager and a kept reference
    // would point to the dropped one.
    DailyDealsManager& deals() { return DailyDealsManager::Instance(); }
    // Reads the saved record and not the manager's memory, so a change that was never saved shows
    // up. The record must already have its merge data.
    PlayerDailyDeals stored() { return readDailyDeals(*record().mergeData); }
    std::string currentDeal() {
        const auto offer = deals().getCurrentOffer();
        // Two different texts keep a missing offer apart from an offer without an extra id.
        return offer ? offer->extraId.value_or("(none)") : "no deal";
    }
    // Drops the manager as a re-login does and starts a new one over the same record.
    void restartDeals() {
        DailyDealsManager::relogin();
        deals().init();
    }
    // Writes the state through the ordinary save action. A running manager does not take it over,
    // so restartDeals() must follow.
    void startWith(std::int32_t day, std::int32_t spend, BackendTime saved) {
        PlayerDailyDeals state;
        state.currentDailyDealsDay = day;
        state.totalSpendsForToday = spend;
        state.savedTimeForDailyDeal = saved;
        queue.pending.addAction(std::make_shared<UpdateDailyDealsAction>(state), PendingActionMode::SaveImmediately);
    }
};

TEST_F(DailyDealsTest, AFirstUseSavesDayZeroOfTheFirstGroupAtOnce) {
    deals().init();
    EXPECT_EQ(currentDeal(), "daily_offer_2_3");
    EXPECT_EQ(deals().getCurrentOffer()->productId, "p_5");
    EXPECT_EQ(deals().getCurrentOffer()->gift.crystals, 223) << "the extra benefit's gift";
    EXPECT_EQ(stored().currentDailyDealsDay, 0);
    EXPECT_EQ(stored().totalSpendsForToday, 0);
    EXPECT_EQ(stored().savedTimeForDailyDeal, now());
    EXPECT_FALSE(stored().offerBought);
    // One save is queued although no day has passed: the first use itself is stored.
    EXPECT_EQ(queuedParams("merge.dailyDeals.save").size(), 1u);
    EXPECT_TRUE(deals().isSameDay());
}

TEST_F(DailyDealsTest, ThePositionAdvancesOncePerNewDeviceDayHoweverLongAway) {
    deals().init();
    EXPECT_FALSE(deals().tryToChangeDay()) << "the same day";
    restartDeals();
    EXPECT_EQ(deals().curDayIndex(), 0) << "opening twice on one day does not advance";

    advance(kDay);
    restartDeals();
    EXPECT_EQ(deals().curDayIndex(), 1);
    EXPECT_EQ(currentDeal(), "daily_offer_1_1");
    // Seven days pass, yet the position goes from 1 to 2 and not to 8.
    advance(7 * kDay);
    EXPECT_TRUE(deals().tryToChangeDay());
    EXPECT_EQ(deals().curDayIndex(), 2) << "a week away is one step";
    EXPECT_EQ(currentDeal(), "daily_offer_3_3");
    EXPECT_EQ(stored().currentDailyDealsDay, 2);
}

TEST_F(DailyDealsTest, AGroupChangeOrTheListsEndRestartsAtPositionZero) {
    struct Case {
        const char* name;
        std::int32_t day;
        std::int32_t yesterday;
        std::int32_t today;
        std::int32_t expectedDay;
        const char* deal;
    };
    // In the first case spend 7 stays in one group, but position 7 is the last of eight, so the
    // next is 0. In the second, 4 lies in the first group and 12 in the third, so position 3 is
    // given up. In the third, 6 and 9 share a group and 3 becomes 4.
    for (const Case& c : {Case{"group 2 at its last position", 7, 7, 7, 0, "daily_offer_2_1"},
                          Case{"4 dollars yesterday, 12 today", 3, 4, 12, 0, "daily_offer_4_2"},
                          Case{"the same group", 3, 6, 9, 4, "daily_offer_3_2"}}) {
        SCOPED_TRACE(c.name);
        // Saved a day ago, so that the restart finds a new day and has to choose a position.
        startWith(c.day, c.yesterday, now() - kDay);
        store.stats.totalSpend = c.today;
        restartDeals();
        EXPECT_EQ(deals().curDayIndex(), c.expectedDay);
        EXPECT_EQ(deals().curTotalPurchasesSum(), c.today);
        EXPECT_EQ(currentDeal(), c.deal);
    }
}

TEST_F(DailyDealsTest, BothBoundsBelongToAGroupAndTheFirstMatchWins) {
    deals().init();
    const std::vector<PayerGroup>* groups = deals().getAllPayerGroupsGameTest();
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 6u);
    // A separate table built from the same store, so its groups can be examined without the
    // manager.
    OffersForDailyDeals table;
    table.init();
    struct Case {
        std::int32_t sum;
        int group;
    };
    // The sums sit on both sides of the bounds. 5 fits the first group and also "5 - 10", and the
    // earlier one wins. 70 likewise stays in the fifth group, 71 opens the last one, which has no
    // upper end, and -1 fits none.
    for (const Case& c : {Case{-1, -1}, Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2},
                          Case{50, 3}, Case{51, 4}, Case{70, 4}, Case{71, 5}, Case{100, 5}, Case{5000, 5}}) {
        SCOPED_TRACE(c.sum);
        const PayerGroup* group = table.getPayerGroupByPaymentsSum(c.sum);
        // The returned pointer points into payerGroups, so subtracting the start of the vector
        // gives the group's index.
        EXPECT_EQ(group ? static_cast<int>(group - table.payerGroups.data()) : -1, c.group);
    }
    EXPECT_EQ(table.payerGroups[5].toString(), "70+");
    EXPECT_EQ(table.payerGroups[1].toString(), "5 - 10");
    EXPECT_EQ(table.payerGroups[5].offers[1].toString(), "daily_offer_6_1");
    EXPECT_EQ(table.payerGroups[5].offers[5].toString(), "daily_offer_6_1") << "listed twice";
    for (const PayerGroup& group : table.payerGroups) EXPECT_EQ(group.offersCount(), 8u);
    // Six groups of eight make 48 places, but an offer can fill several of them, so there are only
    // 22 different ids.
    EXPECT_EQ(table.offersIdsDict.size(), 22u);
    EXPECT_FALSE(table.payerGroups[0].Equals(nullptr));
    EXPECT_TRUE(table.payerGroups[0].Equals(&table.payerGroups[0]));
}

TEST_F(DailyDealsTest, APriceListWithoutTheFiftyDollarPointShortensThreeGroups) {
    // Removed before init(), which leaves out offers whose product is not in the store. The three
    // groups lose two, three and three of their eight.
    store.products.erase("p_50");
    OffersForDailyDeals table;
    table.init();
    EXPECT_EQ(table.payerGroups[2].offersCount(), 6u);
    EXPECT_EQ(table.payerGroups[3].offersCount(), 5u);
    EXPECT_EQ(table.payerGroups[4].offersCount(), 5u);
    EXPECT_EQ(table.payerGroups[5].offersCount(), 8u);

    // Spend 12 belongs to the third group, now six offers long. Position 5 is its last, so the
    // next day starts again at 0.
    startWith(5, 12, now() - kDay);
    store.stats.totalSpend = 12;
    restartDeals();
    EXPECT_EQ(deals().curDayIndex(), 0) << "position 6 is past the shorter list";
}

TEST_F(DailyDealsTest, ABoughtDealIsGoneUntilTheNextDeviceDay) {
    deals().init();
    // Moves the clock off the time that init() saved, so the check below can tell the two times
    // apart.
    advance(1000);
    deals().buyOffer();
    EXPECT_TRUE(deals().curDealBought());
    EXPECT_TRUE(stored().offerBought);
    EXPECT_EQ(stored().savedTimeForDailyDeal, now()) << "the time of the purchase";
    restartDeals();
    EXPECT_TRUE(deals().curDealBought()) << "a restart on the same day keeps it bought";
    advance(kDay);
    EXPECT_TRUE(deals().tryToChangeDay());
    EXPECT_FALSE(deals().curDealBought());
    EXPECT_FALSE(stored().offerBought);
}

TEST_F(DailyDealsTest, TheSaveCarriesACopyAndReplacesTheRecordsPart) {
    deals().init();
    // Keeps hold of the old part, and the text below records its content, so a change in place
    // would be noticed.
    const RawPart before = record().mergeData->dailyDeals;
    const std::string beforeJson = before->json().ToString();
    advance(kDay);
    deals().tryToChangeDay();
    EXPECT_EQ(before->json().ToString(), beforeJson) << "the old part is not changed in place";
    EXPECT_NE(record().mergeData->dailyDeals, before);

    const UpdateDailyDealsAction action(stored());
    // A copy of the action's state. Editing it must leave the action's parameters at day 1, the
    // position reached above.
    PlayerDailyDeals changed = action.dailyDeals;
    changed.currentDailyDealsDay = 5;
    EXPECT_EQ(action.getActionParams().getObject("dailyDeals")->getInt("currentDailyDealsDay"), 1);
    // Both init() and the day change saved, but one entry is left in the queue.
    EXPECT_EQ(queuedParams("merge.dailyDeals.save").size(), 1u) << "a newer save replaces the queued one";
}

TEST_F(DailyDealsTest, TheDeveloperDayChangeStartsANewDayAtTheNextCheck) {
    deals().init();
    // The clock stands still here. Only the manager's idea of the saved day changes, and the
    // position moves at the following check.
    deals().changeDayGameTest();
    EXPECT_FALSE(deals().isSameDay());
    EXPECT_TRUE(deals().tryToChangeDay());
    EXPECT_EQ(deals().curDayIndex(), 1);
}

}  // namespace
}  // namespace bw
