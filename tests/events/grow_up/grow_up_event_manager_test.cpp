/*
 * Checks when a grow-up event may start, which gift is due, what the gifts hold and how scoring
 * one credits it. The fixture feeds the manager singleton through two callbacks that read its own
 * level and remaining fields, so a test moves the player by assigning a field. Levels gained since
 * the event's start level decide the due gift, and a scored gift is remembered as received until
 * relogin() resets the manager. Tests that call relogin() midway must therefore set again whatever
 * they still need.
 */
#include "events/grow_up/grow_up_event_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/game_features.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "record/player/player.h"
#include "support/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

class GrowUpEventManagerTest : public test::EconomyFixture {
protected:
    GrowUpEventManagerTest() {
        GrowUpEventManager::relogin();
        // Both callbacks capture the fixture, so they must not be called after it is gone.
        manager().levels = {.currentLevel = [this] { return level; }, .remainingLevels = [this] { return remaining; }};
    }
    ~GrowUpEventManagerTest() override { GrowUpEventManager::relogin(); }

    static GrowUpEventManager& manager() { return GrowUpEventManager::Instance(); }

    ScopedFeatureSwitches switches{FeatureSwitches{.growUpEventFeature = true}};
    test::LogCapture log;
    std::int32_t level = 35;
    std::int32_t remaining = 12;
};

TEST_F(GrowUpEventManagerTest, AnEventStartsAboveLevel34SixDaysAfterTheLastWithTwelveLevelsLeft) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t remaining;
        std::int64_t endedAgo;
        bool canStart;
    };
    // The first row meets all the conditions and the others break one each. Six days are
    // 518,400,000 ms, and 518,399,999 is still too early.
    const Case cases[] = {
        {"six days after the end", 35, 12, 6 * kDay, true},
        {"one millisecond short of six days", 35, 12, 6 * kDay - 1, false},
        {"level 34", 34, 12, 6 * kDay, false},
        {"eleven levels left", 35, 11, 6 * kDay, false},
        {"an event that has not ended", 35, 12, -kHour, false},
    };
    for (const Case& c : cases) {
        level = c.level;
        remaining = c.remaining;
        // A negative endedAgo puts the end in the future: -kHour means the event still has an hour
        // to run.
        manager().setGrowUpEventEnd(BackendTime::BackendNow() - c.endedAgo);
        EXPECT_EQ(manager().canStartGrowUpEvent(), c.canStart) << c.name;
    }
    // The last row left level at 35 and remaining at 12, and seven days are more than enough, so
    // the switch alone explains the refusal.
    ScopedFeatureSwitches off{FeatureSwitches{}};
    manager().setGrowUpEventEnd(BackendTime::BackendNow() - 7 * kDay);
    EXPECT_FALSE(manager().canStartGrowUpEvent()) << "switch off";
    EXPECT_FALSE(manager().isGrowUpEventNow());
}

TEST_F(GrowUpEventManagerTest, TheDueGiftIsTheFirstReachedAndNotReceived) {
    manager().setNextLevelGrowUpEventStart(10);
    struct Case {
        std::int32_t level;
        std::vector<std::int32_t> received;
        std::int32_t giftNumber;
    };
    // With the start at 10, the gifts at 2, 6 and 12 levels gained fall due at levels 12, 16 and
    // 22. Level 16 with nothing received still gives gift 0, because the earliest open gift comes
    // first. Level 21 is 11 gained, one short of the last gift.
    const std::vector<Case> cases = {
        {11, {}, -1}, {12, {}, 0}, {16, {}, 0}, {16, {2}, 1}, {22, {2, 6}, 2}, {22, {2, 6, 12}, -1}, {21, {2, 6}, -1},
    };
    for (const Case& c : cases) {
        // Forgets the gifts scored for the previous row, which is why the level callback and the
        // start level are set again below.
        GrowUpEventManager::relogin();
        manager().levels.currentLevel = [&c] { return c.level; };
        manager().setNextLevelGrowUpEventStart(10);
        for (const std::int32_t giftLevel : c.received) {
            // Turns the gift's level into its number: 2 gives 0, 6 gives 1 and 12 gives 2.
            const auto gift = GrowUpEventManager::getGrowUpEventGift(giftLevel == 2 ? 0 : giftLevel == 6 ? 1 : 2);
            ASSERT_TRUE(gift);
            manager().scoreUpGrowUpEventGift(*gift, giftLevel);
        }
        EXPECT_EQ(manager().getGiftNumber(), c.giftNumber) << "level " << c.level;
        EXPECT_EQ(manager().isGiftTime(), c.giftNumber >= 0);
        // With no gift due the number is -1, which must not be used as an index into the bar
        // levels.
        if (c.giftNumber >= 0) {
            EXPECT_EQ(manager().getGiftLevel(), manager().giftsBarLevels()[c.giftNumber]);
        }
    }
}

TEST_F(GrowUpEventManagerTest, GiftsHoldOneTwoAndThreeHoursTheLastWithTwoBoosters) {
    struct Case {
        std::int32_t number;
        std::int64_t unlimited;
        std::int32_t breakdowns;
        std::int32_t superchargers;
    };
    for (const Case c : {Case{0, kHour, 0, 0}, Case{1, 2 * kHour, 0, 0}, Case{2, 3 * kHour, 1, 1}}) {
        const auto gift = GrowUpEventManager::getGrowUpEventGift(c.number);
        ASSERT_TRUE(gift) << c.number;
        EXPECT_EQ(gift->unlimitedEnergy, c.unlimited) << c.number;
        EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(*gift, Booster::Breakdown), c.breakdowns) << c.number;
        EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(*gift, Booster::Supercharger), c.superchargers);
    }
    // Valid numbers run from 0 to 2; outside them the result is empty.
    EXPECT_FALSE(GrowUpEventManager::getGrowUpEventGift(-1));
    EXPECT_FALSE(GrowUpEventManager::getGrowUpEventGift(3));
}

TEST_F(GrowUpEventManagerTest, AScoredGiftIsReportedByItsLevelAndCreditedOnce) {
    struct Case {
        std::int32_t giftLevel;
        const char* analytics;
    };
    // Level 4 belongs to no gift: it is marked received like the rest but sends no analytics.
    for (const Case c : {Case{2, "FirstPrize"}, Case{6, "SecondPrice"}, Case{12, "FinishEvent"}, Case{4, nullptr}}) {
        log.clear();
        manager().scoreUpGrowUpEventGift(BonusGift(), c.giftLevel);
        EXPECT_EQ(log.count("[Analytics] grow-up event"), c.analytics ? 1 : 0) << c.giftLevel;
        if (c.analytics) {
            EXPECT_TRUE(log.contains(c.analytics)) << c.giftLevel;
        }
        EXPECT_TRUE(manager().hasBeenGiftReceived(c.giftLevel));
    }

    // Level 12 was scored in the loop above, so without this reset the real gift would count as
    // already received and credit nothing.
    GrowUpEventManager::relogin();
    const auto gift = GrowUpEventManager::getGrowUpEventGift(2);
    ASSERT_TRUE(gift);
    const BackendTime now = BackendTime::BackendNow();
    manager().scoreUpGrowUpEventGift(*gift, 12);
    manager().scoreUpGrowUpEventGift(*gift, 12);
    // One credit ends three hours (10,800,000 ms) after now, and a second would make it six. The
    // one-second tolerance covers the time the calls take.
    EXPECT_NEAR(static_cast<double>(EnergyManager::Instance().getUnlimitedEnergyEndTime().timeSince(now)),
                static_cast<double>(3 * kHour), 1000.0);
    const auto earned = std::count_if(analytics.economyEvents.begin(), analytics.economyEvents.end(),
                                      [](const auto& e) { return e.referer == RefererCategory::GrowUpEvent; });
    EXPECT_EQ(earned, 2) << "two boosters reported once each";

    EXPECT_EQ(queuedParams(BalancesAddToBalanceAction::kActionId),
              (std::vector<std::string>{R"({"amount":1,"currency":"breakdown"})",
                                        R"({"amount":1,"currency":"supercharger"})"}))
        << "each booster credited once";
    // A fresh player takes the queued actions, and its energy info must equal that of the local
    // record.
    Player server;
    replayQueueOnto(server);
    EXPECT_EQ(readEnergyInfo(*server.mergeData), readEnergyInfo(*record().mergeData))
        << "the server's replay credits the same time";
}

}  // namespace
}  // namespace bw
