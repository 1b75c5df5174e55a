/*
 * Follows the player's experience through ExperienceManager: gaining it, offering and taking a
 * level-up, and reporting overflow. Tests write a level and an amount into the record, call
 * init(), and then compare the record, the published subjects, the queued save, the main board's
 * rewards and the recorded analytics. A level-up needs the requirement of the current level to be
 * met and a main board to be installed. Overflow means holding more than 1.5 times that
 * requirement, and whether it is reported depends on the mark already stored.
 */
#include "game/economy/levels/experience_manager.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/experience_save_action.h"
#include "game/economy/levels/level_manager.h"
#include "record/services/backend_server_time.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

using Analytics = test::RecordingAnalytics;

class ExperienceManagerTest : public test::EconomyFixture {
protected:
    // The part is written before init(), so the manager begins with this state and nothing has
    // been queued or reported yet.
    void startAt(std::int32_t level, std::int32_t experience) {
        record().mergeData->experienceInfo = newRecordPart(PlayerExperience(level, experience).toJSON());
        manager().init();
    }
    ExperienceManager& manager() { return ExperienceManager::Instance(); }
    // Reads the record afresh on each call, so it shows what was stored and not what the manager
    // publishes.
    PlayerExperience recordState() { return readRecordPart<PlayerExperience>(record().mergeData->experienceInfo); }
    // Uses at(), so asking for a delivery that never happened throws instead of reading past the
    // list.
    std::vector<std::string> rewardIdsOfCall(std::size_t call) {
        std::vector<std::string> ids;
        for (const auto& item : mainBoard.calls.at(call).items) ids.push_back(item.mergeItemSerializationId);
        return ids;
    }
};

TEST_F(ExperienceManagerTest, ReachingTheRequirementOffersTheLevelUp) {
    // Level 1 requires 10: 9 is one short, and the single point added below meets it exactly,
    // which is enough.
    startAt(1, 9);
    EXPECT_FALSE(manager().isLevelUp().value());
    manager().addExperience(1, RefererCategory::MapTask, std::nullopt);
    EXPECT_TRUE(manager().isLevelUp().value());
    EXPECT_EQ(manager().experience().value(), 10);
    EXPECT_EQ(recordState(), PlayerExperience(1, 10));
    EXPECT_EQ(analytics.economyEvents,
              (std::vector<Analytics::EconomyEvent>{
                  {GameEconomyType::Earned, PaymentCurrency::Experience, 1, RefererCategory::MapTask, ""}}));
}

TEST_F(ExperienceManagerTest, LevellingUpCarriesTheSurplusAndSendsTheRewardsToTheBackOfTheMainBoard) {
    // The surplus is kept: 12 - 10 = 2 is what the player holds at level 2.
    startAt(1, 12);
    manager().upgradePlayerLevel();
    EXPECT_EQ(recordState(), PlayerExperience(2, 2));
    EXPECT_EQ(manager().currentLevel().value(), 2);
    EXPECT_EQ(manager().experience().value(), 2);
    EXPECT_FALSE(manager().isLevelUp().value());
    ASSERT_EQ(mainBoard.calls.size(), 1u);
    EXPECT_FALSE(mainBoard.calls[0].addToFront);
    // The rewards are those of level 1, the level being left, while analytics is told the level
    // reached, 2.
    EXPECT_EQ(rewardIdsOfCall(0), (std::vector<std::string>{"tools-gift-chest:0", "pastry-gift-chest:0"}));
    EXPECT_EQ(analytics.levelUps, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(queuedParams("merge.experience.save"),
              (std::vector<std::string>{R"({"experienceInfo":{"level":2,"experience":2}})"}));
}

TEST_F(ExperienceManagerTest, ASurplusThatCoversTheNextLevelKeepsTheLevelUpOffered) {
    // An empty mark stands for a player with known information but no overflow so far; with no
    // mark set at all, nothing would be reported.
    analytics.mark = ExperienceOverflowMark{};
    startAt(2, 0);
    // The limit at level 2 is 1.5 x 17 = 25.5, so 60 is well above it.
    manager().addExperience(60, RefererCategory::BoardTask, std::nullopt);
    ASSERT_EQ(analytics.overflows.size(), 1u) << "60 is above 1.5 x 17";
    EXPECT_EQ(analytics.overflows[0].level, 2);
    EXPECT_EQ(analytics.overflows[0].time, BackendServerTime::game().backendNow());

    // One call takes one level: 60 - 17 = 43 remains at level 3. That covers its requirement of
    // 38, so the next level-up is offered but not taken by itself.
    manager().upgradePlayerLevel();
    EXPECT_EQ(recordState(), PlayerExperience(3, 43));
    EXPECT_TRUE(manager().isLevelUp().value());
    // The limit at level 3 is 57, so the surplus of 43 ends the overflow and zeros are sent.
    EXPECT_EQ(analytics.overflows.back(), (Analytics::Overflow{0, 0})) << "43 is not above 1.5 x 38: mark cleared";
}

TEST_F(ExperienceManagerTest, TheOverflowMarkIsReportedOnlyWhenNoneIsStoredForTheLevel) {
    startAt(2, 0);
    // The amount stays above 25.5 from here on (60, 61, 62, 63), so in each step the mark alone
    // decides about the report.
    manager().addExperience(60, RefererCategory::BoardTask, std::nullopt);
    EXPECT_TRUE(analytics.overflows.empty()) << "no accumulated player information";

    // The first number of a mark is the time and the second the level; a time other than 0 means
    // an overflow is already noted.
    analytics.mark = ExperienceOverflowMark{123, 0};
    manager().addExperience(1, RefererCategory::BoardTask, std::nullopt);
    EXPECT_TRUE(analytics.overflows.empty()) << "a mark is already stored";

    analytics.mark = ExperienceOverflowMark{0, 2};
    manager().addExperience(1, RefererCategory::BoardTask, std::nullopt);
    EXPECT_TRUE(analytics.overflows.empty()) << "the mark was cleared at this very level";

    // The mark was cleared at level 1 but the player is at level 2, so this overflow counts as a
    // new one.
    analytics.mark = ExperienceOverflowMark{0, 1};
    manager().addExperience(1, RefererCategory::BoardTask, std::nullopt);
    EXPECT_EQ(analytics.overflows.size(), 1u);
}

TEST_F(ExperienceManagerTest, Level18With800GoesTo19With60AndStops) {
    analytics.mark = ExperienceOverflowMark{};
    // Level 18 requires 740, so 800 - 740 = 60 is carried to level 19.
    startAt(18, 800);
    manager().upgradePlayerLevel();
    EXPECT_EQ(recordState(), PlayerExperience(19, 60));
    EXPECT_FALSE(manager().isLevelUp().value());
    EXPECT_FALSE(manager().isCanUpgradeLevel());
    EXPECT_EQ(analytics.overflows.back(), (Analytics::Overflow{BackendServerTime::game().backendNow(), 19}))
        << "level 19 has no requirement: any experience overflows";

    // There is no level after 19: a further call leaves the level and the 60 alone, and the board
    // still has just the one delivery.
    manager().upgradePlayerLevel();
    EXPECT_EQ(recordState(), PlayerExperience(19, 60));
    EXPECT_EQ(mainBoard.calls.size(), 1u);
    manager().addExperience(5, RefererCategory::BoardTask, std::nullopt);
    EXPECT_EQ(recordState(), PlayerExperience(19, 65)) << "experience keeps gathering at the last level";
}

TEST_F(ExperienceManagerTest, ALevelUpThatIsNotPossibleDoesNothing) {
    // Level 3 requires 38, so 37 is the largest amount that is still refused.
    startAt(3, 37);
    manager().upgradePlayerLevel();
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(mainBoard.calls.empty());
    EXPECT_TRUE(analytics.levelUps.empty());
}

TEST_F(ExperienceManagerTest, WithoutAMainBoardTheLevelUpWaits) {
    startAt(1, 10);
    // The board is taken away after init(), with the requirement of 10 met. The experience is not
    // spent, because the rewards would have nowhere to go.
    MainBoardRewards::install(nullptr);
    manager().upgradePlayerLevel();
    EXPECT_EQ(recordState(), PlayerExperience(1, 10));
    EXPECT_TRUE(queued().empty());
}

TEST_F(ExperienceManagerTest, NonPositiveAmountsChangeAndReportNothing) {
    startAt(4, 20);
    manager().addExperience(0, RefererCategory::MapTask, std::nullopt);
    // A negative amount is ignored like zero and does not act as a subtraction; that has its own
    // method.
    manager().addExperience(-5, RefererCategory::MapTask, std::nullopt);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(analytics.economyEvents.empty());
    EXPECT_EQ(recordState(), PlayerExperience(4, 20));
}

TEST_F(ExperienceManagerTest, SubtractingFloorsAtZero) {
    startAt(4, 30);
    manager().subtractExperience(50);
    EXPECT_EQ(recordState(), PlayerExperience(4, 0));
    // Only the result is floored, not the argument: 0 - (-5) leaves 5.
    manager().subtractExperience(-5);
    EXPECT_EQ(recordState(), PlayerExperience(4, 5));
}

TEST_F(ExperienceManagerTest, ARecordBelowLevelOneIsShownAsLevelOne) {
    // Level 0 is raised to 1 for display alone. The first change writes the raised level back
    // together with the new sum, 3 + 2 = 5.
    startAt(0, 3);
    EXPECT_EQ(manager().currentLevel().value(), 1);
    EXPECT_EQ(LevelManager::Instance().currentLevel(), 1);
    EXPECT_EQ(recordState().level, 0) << "the record itself is not changed";
    manager().addExperience(2, RefererCategory::MapTask, std::nullopt);
    EXPECT_EQ(recordState(), PlayerExperience(1, 5));
}

TEST_F(ExperienceManagerTest, LevelInfoAndRewardsOfTheCurrentLevel) {
    startAt(5, 40);
    const ExperienceLevelInfo info = manager().getLevelInfo();
    EXPECT_EQ(info.currentLevel, 5);
    EXPECT_TRUE(info.hasNextLevel);
    EXPECT_EQ(info.currentLevelExperience, 40);
    // The amount for the next level is the requirement of the current one: level 5 requires 100.
    EXPECT_EQ(info.nextLevelExperience, 100);
    EXPECT_EQ(manager().getRewardForCurrentLevel().size(), 2u);
    // Level 19 is the last, and 0 is no level of the table, so neither has a next one.
    EXPECT_FALSE(ExperienceManager::hasNextLevel(19));
    EXPECT_FALSE(ExperienceManager::hasNextLevel(0));
}

TEST_F(ExperienceManagerTest, SavesReplaceEachOtherInTheQueue) {
    startAt(2, 0);
    manager().addExperience(3, RefererCategory::MapTask, std::nullopt);
    // The second save takes the place of the first. Nothing is lost, since a save carries the
    // total, 3 + 4 = 7, and not the difference.
    manager().addExperience(4, RefererCategory::MapTask, std::nullopt);
    EXPECT_EQ(queuedParams("merge.experience.save"),
              (std::vector<std::string>{R"({"experienceInfo":{"level":2,"experience":7}})"}));
}

TEST_F(ExperienceManagerTest, AReplayedSaveIsACopyThatLaterChangesDoNotReach) {
    startAt(2, 0);
    manager().addExperience(3, RefererCategory::MapTask, std::nullopt);
    // Keeps hold of the part as the first change left it. The second change has to write a new
    // part, or this one would read 7 instead of 3.
    const RawPart saved = record().mergeData->experienceInfo;
    manager().addExperience(4, RefererCategory::MapTask, std::nullopt);
    EXPECT_EQ(JSONObject::read<PlayerExperience>(saved->json()), PlayerExperience(2, 3));

    Player fresh;
    replayQueueOnto(fresh);
    EXPECT_EQ(readRecordPart<PlayerExperience>(fresh.mergeData->experienceInfo), PlayerExperience(2, 7));
    // The replay gives the other player a part of its own instead of sharing the one in the
    // record.
    EXPECT_NE(fresh.mergeData->experienceInfo, record().mergeData->experienceInfo);
}

TEST_F(ExperienceManagerTest, DeveloperResets) {
    analytics.mark = ExperienceOverflowMark{55, 4};
    startAt(4, 30);
    manager().resetExperience();
    EXPECT_EQ(recordState(), PlayerExperience(4, 0));
    manager().resetLevel();
    EXPECT_EQ(recordState(), PlayerExperience(1, 0));
    // Runs after resetLevel(), so time 0 is sent with the level the player has now, 1, and not the
    // 4 of the start.
    manager().resetExperienceOverflowTime();
    EXPECT_EQ(analytics.overflows.back(), (Analytics::Overflow{0, 1}));
}

}  // namespace
}  // namespace bw
