/*
 * Checks when the treasure chest event may start, how long it runs, when its chest falls due and
 * how its record is stored. The manager is a single static instance, so the fixture calls
 * relogin() before and after each test. Tests place the event in time by writing a record whose
 * start date is computed back from now, and set the player's progress through fields that the
 * manager reads by callback.
 */
#include "events/treasure_chest/treasure_chest_event_manager.h"

#include <gtest/gtest.h>

#include "config/game_features.h"
#include "core/json/json_object.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

class TreasureChestEventManagerTest : public test::EconomyFixture {
protected:
    TreasureChestEventManagerTest() {
        TreasureChestEventManager::relogin();
        // The callbacks read the fields at each call, so a test changes the player's progress by
        // plain assignment. They capture this and are valid only as long as the fixture.
        manager().levels = {.currentLevel = [this] { return level; }, .remainingLevels = [this] { return remaining; }};
    }
    ~TreasureChestEventManagerTest() override { TreasureChestEventManager::relogin(); }

    static TreasureChestEventManager& manager() { return TreasureChestEventManager::Instance(); }
    // A record whose event ended `ago` milliseconds before now.
    static void endedAgo(std::int64_t ago, std::int32_t gift = 0, std::int32_t startLevel = 0) {
        PlayerTreasureChest record;
        // A negative value puts the end in the future: with -kHour the start is DURATION less one
        // hour ago, so the event still has an hour to run.
        record.eventStartDate = BackendTime::BackendNow() - (TreasureChestEventManager::DURATION + ago);
        record.gift = gift;
        record.eventStartLevel = startLevel;
        manager().setTreasureChest(record);
    }

    // Holds the feature on for the whole fixture; a nested instance can override it for one block.
    ScopedFeatureSwitches switches{FeatureSwitches{.treasureChestEventFeature = true}};
    std::int32_t level = 35;
    std::int32_t remaining = 10;
};

TEST_F(TreasureChestEventManagerTest, AnEventStartsOnlyAboveLevel34AfterSevenDaysWithTenLevelsLeft) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t remaining;
        std::int64_t endedAgo;
        bool canStart;
    };
    // The first case meets every condition exactly at its limit, and each later one breaks a
    // single condition: level, waiting time, levels left, or the event being over.
    const Case cases[] = {
        {"level 35, seven days after the end", 35, 10, 7 * kDay, true},
        {"level 34 never", 34, 10, 7 * kDay, false},
        {"6 days 23 hours after the end", 35, 10, 7 * kDay - kHour, false},
        {"one millisecond short of seven days", 35, 10, 7 * kDay - 1, false},
        {"nine levels left", 35, 9, 7 * kDay, false},
        {"the event is running", 35, 10, -kHour, false},
    };
    for (const Case& c : cases) {
        level = c.level;
        remaining = c.remaining;
        endedAgo(c.endedAgo);
        EXPECT_EQ(manager().canStartEvent(), c.canStart) << c.name;
    }
}

TEST_F(TreasureChestEventManagerTest, NothingStartsWithTheSwitchOffOrWithoutARecordYet) {
    // Eight days with the default level 35 and ten levels left would allow a start, so only the
    // switch can make the next check false.
    endedAgo(8 * kDay);
    {
        ScopedFeatureSwitches off{FeatureSwitches{}};
        EXPECT_FALSE(manager().canStartEvent());
    }
    TreasureChestEventManager::relogin();
    // Set again after relogin(), as in the constructor. Level 40 with 12 left meets the level
    // conditions, which leaves the start date as the one thing being tested.
    manager().levels = {.currentLevel = [] { return 40; }, .remainingLevels = [] { return 12; }};
    manager().init();
    EXPECT_TRUE(manager().canStartEvent()) << "an unknown start reads as long ago";
    EXPECT_FALSE(manager().isEventActive());
}

TEST_F(TreasureChestEventManagerTest, TheRunningEventEndsAtItsEndOrWithItsChest) {
    // The start level 20 and the fixture's level 35 are 15 apart, so a chest that is due but not
    // yet received does not end the event.
    endedAgo(-kHour, 0, 20);
    EXPECT_TRUE(manager().isEventActive());
    // The clock is read once for the record and again for the remaining time, hence a tolerance of
    // one second.
    EXPECT_NEAR(static_cast<double>(manager().getEventRemainingTime()), static_cast<double>(kHour), 1000.0);
    endedAgo(kHour);
    EXPECT_FALSE(manager().isEventActive());
    // After the end the remaining time goes below zero instead of stopping at it.
    EXPECT_LT(manager().getEventRemainingTime(), 0);
    endedAgo(-kHour, PlayerTreasureChest::GIFT_RECEIVED_VALUE);
    EXPECT_TRUE(manager().isEventPassedByPlayer());
    EXPECT_FALSE(manager().isEventActive()) << "the chest received ends the event";
}

TEST_F(TreasureChestEventManagerTest, TheChestFallsDueTenLevelsAfterTheStartUnlessReceived) {
    struct Case {
        std::int32_t startLevel;
        std::int32_t level;
        std::int32_t gift;
        bool canGive;
    };
    // From level 20, level 29 is 9 gained and too few, 30 is exactly 10 and enough, and 45 shows
    // that passing the mark keeps the chest due. The last case repeats 30 with the gift already
    // received.
    const Case cases[] = {{20, 29, 0, false}, {20, 30, 0, true}, {20, 45, 0, true}, {20, 30, 1, false}};
    for (const Case& c : cases) {
        level = c.level;
        endedAgo(-kHour, c.gift, c.startLevel);
        EXPECT_EQ(manager().canGiveGift(), c.canGive) << c.startLevel << " -> " << c.level << " gift " << c.gift;
        EXPECT_EQ(manager().getStartLevel(), c.startLevel);
    }
}

TEST_F(TreasureChestEventManagerTest, TheChestHoldsTwoHoursTwoSuperchargersAndOneBreakdown) {
    const BonusGift gift = TreasureChestEventManager::getGift();
    // Energy time is in milliseconds: 2 * 3'600'000 = 7'200'000.
    EXPECT_EQ(gift.unlimitedEnergy, 2 * kHour);
    EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(gift, Booster::Supercharger), 2);
    EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(gift, Booster::Breakdown), 1);
}

TEST_F(TreasureChestEventManagerTest, TheRecordWritesItsKeysInOrderAndReadsThemBack) {
    PlayerTreasureChest record;
    record.eventStartDate = BackendTime::createFromBackendTime(1'700'000'000'123);
    record.gift = 1;
    record.eventStartLevel = 37;
    const JSONObject json = record.toJSON();
    // An exact text comparison, so key order matters as well as the values. The date must keep its
    // last three digits, which rounding to seconds would lose.
    EXPECT_EQ(json.ToString(), R"({"eventStartDate":1700000000123,"gift":1,"eventStartLevel":37})");
    PlayerTreasureChest read;
    read.fromJSON(json);
    EXPECT_EQ(read.eventStartDate.asBackendTime(), 1'700'000'000'123);
    EXPECT_EQ(read.gift, 1);
    EXPECT_EQ(read.eventStartLevel, 37);
}

}  // namespace
}  // namespace bw
