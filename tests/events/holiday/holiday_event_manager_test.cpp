/*
 * Checks which holiday the manager takes as current, how long it runs, and what its gifts,
 * currency and paid decor are. A holiday reaches the manager in two ways: init() restores one from
 * the stored id, and setHoliday() puts one in directly. The tests of running time use the second
 * way with a start time relative to now. The decor test also installs a small story as the source
 * of holiday tasks, because the manager builds its decor list from the story's days.
 */
#include "events/holiday/holiday_event_manager.h"

#include <gtest/gtest.h>

#include "config/game_features.h"
#include "core/json/json_object.h"
#include "core/storage/key_value.h"
#include "game/content/tasks/paid_holiday_decor_action_utils.h"
#include "game/content/tasks/world_story_data.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;

class HolidayEventManagerTest : public test::EconomyFixture {
protected:
    HolidayEventManagerTest() { HolidayEventManager::relogin(); }
    ~HolidayEventManagerTest() override {
        // The id lives in key-value storage, outside the manager, so it is put back to 0 here;
        // relogin() then drops the state in memory.
        KeyValue::writeInt(HolidayEventManager::CURRENT_HOLIDAY_STORAGE, 0);
        HolidayEventManager::relogin();
    }
    static HolidayEventManager& manager() { return HolidayEventManager::Instance(); }
};

TEST_F(HolidayEventManagerTest, AStoredHolidayThatCannotRunIsForgottenAndStoredAsNone) {
    struct Case {
        const char* name;
        bool switchOn;
        std::int32_t stored;
        std::int32_t storedAfter;
    };
    // Id 1 is known but cannot run, so it is replaced by 0, with the switch off or on. Id 7 is
    // unknown: it yields no holiday, yet the stored value and holidayId() both stay 7.
    const Case cases[] = {
        {"summer with the switch off", false, 1, 0},
        {"summer with the switch on: long over", true, 1, 0},
        {"an unknown id is left alone", true, 7, 7},
        {"none", true, 0, 0},
    };
    for (const Case& c : cases) {
        ScopedFeatureSwitches switches{FeatureSwitches{.holidayEventFeature = c.switchOn}};
        KeyValue::writeInt(HolidayEventManager::CURRENT_HOLIDAY_STORAGE, c.stored);
        // The id is written first, then the manager is reset, and init() reads the new value. In
        // another order it would work from the previous row.
        HolidayEventManager::relogin();
        manager().init();
        EXPECT_EQ(manager().holiday(), nullptr) << c.name;
        // The fallback is -1, so a missing entry cannot pass for a stored 0.
        EXPECT_EQ(KeyValue::readInt(HolidayEventManager::CURRENT_HOLIDAY_STORAGE, -1), c.storedAfter) << c.name;
        EXPECT_EQ(manager().holidayId(), c.storedAfter) << c.name;
    }
    EXPECT_EQ(manager().getActiveHoliday(), nullptr) << "summer started in 1990";
}

TEST_F(HolidayEventManagerTest, WithoutAHolidayTheReadsAnswerNone) {
    EXPECT_EQ(manager().getActiveHolidayType(), HolidayType::None);
    EXPECT_EQ(manager().getActiveHolidayName(), "");
    EXPECT_EQ(manager().getActiveHolidayCurrencyName(), "");
    EXPECT_TRUE(manager().getActiveHolidayGifts().empty());
    EXPECT_FALSE(manager().getActiveHolidayEndTimestamp().isTimeSet());
    EXPECT_EQ(manager().getRemainingTime(), 0);
    EXPECT_FALSE(manager().isHolidayActive());
    EXPECT_TRUE(manager().getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor().empty());
}

TEST_F(HolidayEventManagerTest, AHolidayStartedNowRunsFourDaysWhileTheSwitchIsOn) {
    ScopedFeatureSwitches on{FeatureSwitches{.holidayEventFeature = true}};
    manager().setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow() - kHour));
    // Four days are 96 hours and one has passed, which leaves 95. The tolerance of one second
    // covers the clock moving on during the test.
    EXPECT_NEAR(static_cast<double>(manager().getRemainingTime()), static_cast<double>(95 * kHour), 1000.0);
    EXPECT_TRUE(manager().isHolidayActive());
    EXPECT_EQ(manager().getActiveHolidayType(), HolidayType::Summer);
    EXPECT_EQ(manager().getActiveHolidayName(), "the Holiday Summer");
    EXPECT_EQ(manager().getActiveHolidayCurrencyName(), "flowers");
    {
        // Being active needs both the switch and the time, while doesHolidayLast() looks at the
        // time alone. The override ends with this block.
        ScopedFeatureSwitches off{FeatureSwitches{}};
        EXPECT_FALSE(manager().isHolidayActive());
        EXPECT_TRUE(manager().doesHolidayLast());
    }
    // The end is exclusive: at exactly 96 hours nothing remains.
    manager().setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow() - 96 * kHour));
    EXPECT_EQ(manager().getRemainingTime(), 0) << "over at 96 hours";
    // Before the start the answer is 0 too, not the 97 hours left until the end.
    manager().setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow() + kHour));
    EXPECT_EQ(manager().getRemainingTime(), 0) << "not started yet";
}

TEST_F(HolidayEventManagerTest, EveryHolidayGivesThreeGifts) {
    const std::vector<BonusGift> gifts = SummerInfo().getGifts();
    ASSERT_EQ(gifts.size(), 3u);
    struct Expected {
        std::int64_t unlimited;
        std::int32_t superchargers;
        std::int32_t breakdowns;
    };
    // In order: 30 minutes of unlimited energy (1,800,000 ms) with one supercharger, then two
    // superchargers, then two superchargers and a breakdown.
    const Expected expected[] = {{30 * 60'000, 1, 0}, {0, 2, 0}, {0, 2, 1}};
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        EXPECT_EQ(gifts[i].unlimitedEnergy, expected[i].unlimited) << i;
        EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(gifts[i], Booster::Supercharger),
                  expected[i].superchargers);
        EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(gifts[i], Booster::Breakdown), expected[i].breakdowns);
    }
}

TEST_F(HolidayEventManagerTest, CurrencyIsFortyPercentOfTheCoinsTruncated) {
    // 25 coins give exactly 10. 3 coins give 1.2, cut to 1, and 2 coins give 0.8, cut to 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{25, 10}, {3, 1}, {2, 0}, {0, 0}, {1000, 400}};
    for (const auto& [coins, currency] : cases)
        EXPECT_EQ(HolidayEventManager::getHolidayCurrencyByCoins(coins), currency) << coins;
}

TEST_F(HolidayEventManagerTest, HolidayDecorIdsStartAtAThousandBesidesTheDefaultTen) {
    // The flags are default decor and holiday decor, and no id here has both: 10 is the default
    // but does not count as holiday decor. 999 and 1000 sit on either side of the limit.
    const std::tuple<std::int32_t, bool, bool> cases[] = {
        {10, true, false}, {999, false, false}, {1000, false, true}, {1001, false, true}, {11, false, false}};
    for (const auto& [serverId, isDefault, isHoliday] : cases) {
        EXPECT_EQ(PaidHolidayDecorActionUtils::isDefaultHolidayDecor(serverId), isDefault) << serverId;
        EXPECT_EQ(PaidHolidayDecorActionUtils::isHolidayDecor(serverId), isHoliday) << serverId;
    }
}

// Two holiday days: day 1 with two priced tasks, day 2 (not summer's) with one.
class HolidayStory : public IWorldStoryData {
public:
    HolidayStory() {
        auto story = std::make_shared<SerAllTasks>();
        // Task 5 has no paid decor and must add nothing to the list. The ids are out of numeric
        // order on purpose of the check: 1002 stands before 1000, and task 4 before task 3.
        story->fromJSON(JSONObject::createFromString(R"({"d": [
            {"di": 1, "t": [{"ti": 4, "pdo": [1002, 1000], "pdp": [{"se": 1002, "pr": 5}, {"se": 1000, "pr": 9}]},
                            {"ti": 5}, {"ti": 3, "pdo": [1001], "pdp": [{"se": 1001, "pr": 7}]}]},
            {"di": 2, "t": [{"ti": 9, "pdo": [1003], "pdp": [{"se": 1003, "pr": 3}]}]}], "cd": [], "cl": []})"));
        holiday_ = story;
        // Installed last, once the tasks are in place. The pointer is to this object, so the
        // destructor has to withdraw it.
        WorldStoryData::install(this);
    }
    ~HolidayStory() override { WorldStoryData::install(nullptr); }
    SerAllTasksPtr tasks() const override { return nullptr; }
    SerAllTasksPtr holidayTasks() const override { return holiday_; }

private:
    SerAllTasksPtr holiday_;
};

TEST_F(HolidayEventManagerTest, TheHolidaysPaidDecorFollowsItsStoryDaysInOrder) {
    HolidayStory story;
    // Story order is kept, with no sorting by task or decor id. Decor 1003 is absent because its
    // day is not summer's.
    const std::vector<TaskPaidDecorItem> expected = {{4, 1002}, {4, 1000}, {3, 1001}};
    EXPECT_EQ(HolidayEventManager::getPaidDecorByHoliday(SummerInfo()), expected);
    ScopedFeatureSwitches on{FeatureSwitches{.holidayEventFeature = true}};
    manager().setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow()));
    // Bought decor would move to the front; with none bought, the story order must come through
    // unchanged.
    EXPECT_EQ(manager().getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor(), expected) << "nothing is paid";
}

}  // namespace
}  // namespace bw
