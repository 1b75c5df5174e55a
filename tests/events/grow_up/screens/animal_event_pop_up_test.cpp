/*
 * Opens the grow-up event's pop-up over a town and checks its bar, its reward and the energy it
 * credits. The pop-up takes its state from the manager singleton, so the level callback, start
 * level and end time must be in place before open(). Opening with a gift due both shows and
 * credits it, with no further tap from the player. After that the gift counts as received, and a
 * second opening shows no reward.
 */
#include "events/grow_up/screens/animal_event_pop_up.h"

#include <gtest/gtest.h>

#include "config/game_features.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/grow_up/screens/grow_up_event_bar.h"
#include "events/grow_up/screens/grow_up_event_reward.h"
#include "game/economy/energy/energy_manager.h"
#include "support/economy/store_screens_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;

// The cake's pop-up over the test town, for an event started at level 20 that ends in two days.
class AnimalEventPopUpTest : public test::StoreScreensFixture {
protected:
    AnimalEventPopUpTest() {
        AnimalEventPopUp::registerScene(loop.engine.scenes());
        GrowUpEventManager::relogin();
        GrowUpEventManager& manager = GrowUpEventManager::Instance();
        manager.levels = {.currentLevel = [this] { return level; }, .remainingLevels = [] { return 12; }};
        manager.setNextLevelGrowUpEventStart(20);
        manager.setGrowUpEventEnd(BackendTime::BackendNow() + 48 * kHour);
    }
    ~AnimalEventPopUpTest() override { GrowUpEventManager::relogin(); }

    AnimalEventPopUp* open() {
        AnimalEventPopUp::createPopUp(town, nullptr);
        return waitForPopUp<AnimalEventPopUp>();
    }

    ScopedFeatureSwitches switches{FeatureSwitches{.growUpEventFeature = true}};
    std::int32_t level = 25;
};

TEST_F(AnimalEventPopUpTest, MidRunTheBarShowsTheLevelsGainedAndNoGiftIsDue) {
    // Level 25 is 5 gained since level 20. Without this mark the gift of 2 levels would be due and
    // the reward would show.
    GrowUpEventManager::Instance().scoreUpGrowUpEventGift(BonusGift(), 2);
    AnimalEventPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->bar->barLevel(), 5);
    EXPECT_FALSE(popUp->reward->gameObject().activeSelf()) << "the gift of 2 levels was received; 6 not reached";
    EXPECT_TRUE(screenshotWhenShown("grow_up_cake_mid_run"));
}

TEST_F(AnimalEventPopUpTest, TheDueGiftShowsAndIsCreditedOnceAcrossTwoOpenings) {
    struct Case {
        std::int32_t level;
        std::int32_t receivedBefore;
        GrowUpEventReward::EventRewardModeState state;
        const char* shot;
    };
    using State = GrowUpEventReward::EventRewardModeState;
    // Level 23 is 3 gained, past the first gift at 2. Level 33 is 13 gained, past the last gift at
    // 12, which is the one with boosters.
    const Case cases[] = {{23, 0, State::UnlimLives, "grow_up_reward_unlimited"},
                          {33, 2, State::UnlimLivesAndBoosters, "grow_up_reward_with_boosters"}};
    for (const Case& c : cases) {
        GrowUpEventManager::Instance().levels.currentLevel = [c] { return c.level; };
        // The count works as a flag here: a positive value marks the gifts of both 2 and 6 levels,
        // leaving the one at 12 due.
        if (c.receivedBefore > 0) {
            GrowUpEventManager::Instance().scoreUpGrowUpEventGift(BonusGift(), 2);
            GrowUpEventManager::Instance().scoreUpGrowUpEventGift(BonusGift(), 6);
        }
        // Read after the marks and before the opening, so the difference measured below comes from
        // the opening alone.
        const BackendTime before = EnergyManager::Instance().getUnlimitedEnergyEndTime();
        AnimalEventPopUp* popUp = open();
        ASSERT_NE(popUp, nullptr) << c.level;
        ASSERT_TRUE(popUp->reward->gameObject().activeSelf()) << c.level;
        EXPECT_EQ(popUp->reward->currentState(), c.state) << c.level;
        EXPECT_TRUE(screenshotWhenShown(c.shot));
        const BackendTime after = EnergyManager::Instance().getUnlimitedEnergyEndTime();
        EXPECT_GT(after.asBackendTime(), before.asBackendTime()) << "credited " << c.level;
        closeAsPlayer(*popUp);
        // The first pop-up has to be gone before the second opening, or the wait in open() could
        // find the old one.
        loop.stepUntil([this] { return openPopUp<AnimalEventPopUp>() == nullptr; });
        AnimalEventPopUp* again = open();
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->reward->gameObject().activeSelf()) << "received: not due again " << c.level;
        // An exact match is right here: a second credit would move the end time.
        EXPECT_EQ(EnergyManager::Instance().getUnlimitedEnergyEndTime(), after) << "credited once " << c.level;
        closeAsPlayer(*again);
        loop.stepUntil([this] { return openPopUp<AnimalEventPopUp>() == nullptr; });
        // Clears the received gifts for the next row. The remaining levels, start and end are set
        // again here, and the current level at the top of the loop.
        GrowUpEventManager::relogin();
        GrowUpEventManager& manager = GrowUpEventManager::Instance();
        manager.levels.remainingLevels = [] { return 12; };
        manager.setNextLevelGrowUpEventStart(20);
        manager.setGrowUpEventEnd(BackendTime::BackendNow() + 48 * kHour);
    }
}

}  // namespace
}  // namespace bw
