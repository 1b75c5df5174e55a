/*
 * Checks that the coins, crystals and experience counters of the top panel show the wallet and
 * level records and follow their changes. The fixture writes the records first and then opens the
 * prizes scene, so the counters start from known numbers. The tests change a record through its
 * manager, let one frame pass and read the label. Blocking or disabling a counter holds its old
 * number, and releasing it must bring the new one without a further frame.
 */
#include "screens/economy/currency_views/currency_counters.h"

#include <gtest/gtest.h>

#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// Starts with 12345 coins, 1234567 crystals, and level 3 with 7 experience; the expected texts
// below are counted from these.
class CurrencyCountersTest : public test::ScreensFixture {
protected:
    CurrencyCountersTest() {
        setBalances(12345, 1234567);
        setExperience(3, 7);
        scene = &openPrizesScene();
    }
    test::TestTopPanel& panel() { return *scene->topPanel; }

    test::PrizesScene* scene = nullptr;
};

TEST_F(CurrencyCountersTest, TheCountersShowTheBalancesInGroupsOfThreeDigits) {
    EXPECT_EQ(panel().coinsCounter().coinsLabel->text(), "12 345");
    EXPECT_EQ(panel().crystalsCounter().crystalsLabel->text(), "1 234 567");
    EXPECT_EQ(panel().experienceCounter().levelsCountLabel->text(), "3");
}

TEST_F(CurrencyCountersTest, TheCountersFollowTheRecordUnlessAFlightFreezesThem) {
    CoinsManager::Instance().addCoins(5, RefererCategory::BoardTask, std::nullopt, "",
                                      PendingActionMode::SaveImmediately);
    CrystalsManager::Instance().addCrystals(3, RefererCategory::BoardTask, std::nullopt, "",
                                            PendingActionMode::SaveImmediately);
    loop.step();
    EXPECT_EQ(panel().coinsCounter().coinsLabel->text(), "12 350");
    EXPECT_EQ(panel().crystalsCounter().crystalsLabel->text(), "1 234 570");

    // The 50 coins reach the record while the panel is blocked, so the label stays at 12 350 even
    // after a frame. Unblocking redraws at once, and the check for 12 400 runs without a step.
    panel().blockAutoUpdate();
    CoinsManager::Instance().addCoins(50, RefererCategory::BoardTask, std::nullopt, "",
                                      PendingActionMode::SaveImmediately);
    loop.step();
    EXPECT_EQ(panel().coinsCounter().coinsLabel->text(), "12 350");
    panel().unblockAutoUpdate();
    EXPECT_EQ(panel().coinsCounter().coinsLabel->text(), "12 400");
}

TEST_F(CurrencyCountersTest, ADisabledCrystalsCounterCatchesUpWhenEnabledAgain) {
    CrystalsQuantityAutoUpdate& counter = panel().crystalsCounter();
    counter.setEnabled(false);
    CrystalsManager::Instance().addCrystals(3, RefererCategory::BoardTask, std::nullopt, "",
                                            PendingActionMode::SaveImmediately);
    loop.step();
    EXPECT_EQ(counter.crystalsLabel->text(), "1 234 567");
    // Nothing is replayed for the time spent disabled: enabling has to read the current balance
    // itself, 1234567 + 3, before the next frame.
    counter.setEnabled(true);
    EXPECT_EQ(counter.crystalsLabel->text(), "1 234 570");
}

TEST_F(CurrencyCountersTest, TheExperienceCounterFollowsLevelAndExperience) {
    ExperienceManager& manager = ExperienceManager::Instance();
    const ExperienceLevelInfo info = manager.getLevelInfo();
    // The sum below needs a next level, as the amount to add is derived from its threshold.
    ASSERT_TRUE(info.hasNextLevel);
    EXPECT_EQ(panel().experienceCounter().displayedCount(), 7);
    // Fills the level exactly: 7 are there already, so a threshold of 100 would need 93 more. The
    // counter then shows the full threshold until upgradePlayerLevel() raises the level to 4 and
    // the count starts again from 0.
    manager.addExperience(info.nextLevelExperience - 7, RefererCategory::MapTask, std::nullopt);
    loop.step();
    EXPECT_EQ(panel().experienceCounter().displayedCount(), info.nextLevelExperience);
    manager.upgradePlayerLevel();
    loop.step();
    EXPECT_EQ(panel().experienceCounter().levelsCountLabel->text(), "4");
    EXPECT_EQ(panel().experienceCounter().displayedCount(), 0);
}

}  // namespace
}  // namespace bw
