/*
 * Tests a reward ladder of 44 stages: the reward table, the points that move a player up, and the
 * lists recording what was claimed on the free and royale branches. Points fill the current stage
 * and a surplus passes on to the next. Stage, points and counter are kept in preferences, the two
 * lists in secured storage. A claim state is -1 for not available, 0 for ready and 1 for taken.
 * Stored values must be in place before init runs, and some frames must pass after it before the
 * lists are loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "config/game_features.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "events/battle_pass/battle_pass_manager.h"
#include "events/battle_pass/battle_pass_rewards_manager.h"
#include "events/battle_pass/battle_pass_royale_ticket_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/preferences.h"
#include "support/frame_loop.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using Manager = BattlePassManager;
using Rewards = BattlePassRewardsManager;

// Fresh preferences, a fresh battle pass and the game's ticker for its frame-stepped read.
class BattlePassManagerTest : public ::testing::Test {
protected:
    // The members log and loop are built before this body runs, so the loop can be stepped here.
    // Preferences are replaced before the manager is reset, so that the next manager meets the
    // fresh store.
    BattlePassManagerTest() {
        engine::Preferences::setCurrent(nullptr);
        Manager::installForTests(nullptr);
        EachSecond::Instance();
        loop.step();
    }
    // Resets the manager while loop and log still exist, since members are destroyed only after
    // this body.
    ~BattlePassManagerTest() override { Manager::installForTests(nullptr); }

    static engine::Preferences& preferences() { return engine::Preferences::current(); }
    // init and its frame-stepped read of the claim lists.
    Manager& started() {
        Manager::Instance().init();
        // Without these frames a test would see the manager before its claim lists arrived.
        loop.step(3);
        return Manager::Instance();
    }
    // Reads the secured store directly, so a check sees what was saved rather than what the
    // manager holds in memory.
    static BattlePassStateContainer storedLists() {
        return SecuredKeyValue::read(Manager::BATTLE_PASS_STORAGE_CONTAINER, BattlePassStateContainer());
    }

    test::LogCapture log;
    test::FrameLoop loop;
};

TEST(BattlePassRewardsTable, EachStageNeedsItsPointsAndTheStagesBeforeTheLastNeed1511) {
    std::vector<std::int32_t> expected = {1, 2, 3, 5, 5};
    // Each pair is a requirement and the number of stages in a row that have it: {10, 4} adds four
    // tens. With the five single values above this makes 5 + 39 = 44 stages.
    const std::vector<std::pair<std::int32_t, int>> runs = {{10, 4}, {15, 5}, {20, 6}, {30, 4}, {40, 5},
                                                            {50, 3}, {60, 3}, {70, 3}, {80, 6}};
    for (const auto& [points, times] : runs) expected.insert(expected.end(), static_cast<std::size_t>(times), points);
    const Rewards& rewards = Rewards::Instance();
    ASSERT_EQ(rewards.rewardQuantity, 44);
    std::vector<std::int32_t> needs;
    for (std::int32_t stage = 0; stage < rewards.rewardQuantity; ++stage) {
        needs.push_back(rewards.getPointRequiedById(stage));
        EXPECT_EQ(rewards.getBattlePassRewardInfo(stage).stage(), stage);
    }
    EXPECT_EQ(needs, expected);
    // The last stage's own 80 is left out, because no stage follows it: 1591 - 80 = 1511 points
    // lead from stage 0 to stage 43.
    EXPECT_EQ(std::accumulate(needs.begin(), needs.end() - 1, 0), 1511);
    EXPECT_THROW(static_cast<void>(rewards.getBattlePassRewardInfo(44)), std::out_of_range);
}

TEST(BattlePassRewardsTable, RewardsCarryTheirPicturesAndGifts) {
    struct Row {
        std::int32_t stage;
        bool royale;
        const char* image;
        std::int64_t unlimitedMs;
        // A negative count means that the row doesn't check boosters, as for the mystery box,
        // whose counts are drawn at random.
        std::int32_t supercharger;
        std::int32_t breakdown;
    };
    const Row rows[] = {
        {0, false, "unlim-lives", 1'800'000, 0, 0},
        {0, true, "unlim-lives", 3'600'000, 0, 0},
        {1, false, "Start_Super", 0, 1, 0},
        {1, true, "Stripes", 0, 0, 1},
        {2, false, "Coins", 0, 0, 0},
        {10, true, "Chest", 3'600'000, 2, 1},
        {25, true, "NewPet", 0, 0, 0},
        {35, false, "Chest", 3'600'000, 2, 0},
        {42, true, "unlim-lives", 10'800'000, 0, 0},
        {43, false, "Chest", 3'600'000, 2, 1},
        {43, true, "MysteryBox", 3'600'000, -1, -1},
    };
    for (const Row& row : rows) {
        const BattlePassRewardsInfo& info = Rewards::Instance().getBattlePassRewardInfo(row.stage);
        const BattlePassReward& reward = row.royale ? info.rewardPassRoyale() : info.rewardPassFree();
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << (row.royale ? " royale" : " free"));
        EXPECT_EQ(reward.isRoyale, row.royale);
        EXPECT_EQ(reward.rewardImage, row.image);
        EXPECT_EQ(reward.gift.unlimitedEnergy, row.unlimitedMs);
        if (row.supercharger >= 0) {
            EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(reward.gift, Booster::Supercharger), row.supercharger);
            EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(reward.gift, Booster::Breakdown), row.breakdown);
        }
    }
}

TEST(BattlePassRewardsTable, TheMysteryBoxDrawsStayInTheirRangesOverManySeeds) {
    std::set<std::int32_t> superchargers;
    std::set<std::int32_t> breakdowns;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        MersenneRandomSource source(seed);
        const Rewards::Table table = Rewards::buildRewardsDateBase(source);
        const BonusGift& box = table.at(43).rewardPassRoyale().gift;
        superchargers.insert(BoostersBalanceReader::getBoosterQuantity(box, Booster::Supercharger));
        breakdowns.insert(BoostersBalanceReader::getBoosterQuantity(box, Booster::Breakdown));
        ASSERT_EQ(box.unlimitedEnergy, 3'600'000) << "seed " << seed;
        ASSERT_EQ(table.at(42).rewardPassRoyale().gift.unlimitedEnergy, 10'800'000) << "the fixed rows stay";
    }
    // Comparing whole sets checks two things at once: no draw fell outside 2 to 5 or 1 to 2, and
    // every value in those ranges came up.
    EXPECT_EQ(superchargers, (std::set<std::int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(breakdowns, (std::set<std::int32_t>{1, 2}));
}

// One run on a fresh manager: the additions are made one after another, and stage and points are
// what must remain at the end.
struct PointsCase {
    const char* name;
    std::vector<std::int32_t> additions;
    std::int32_t stage;
    std::int32_t points;
};

class BattlePassPointsTest : public BattlePassManagerTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(BattlePassPointsTest, PointsFillTheBarAndASurplusPassesStages) {
    Manager& manager = started();
    // One addition can pass several stages: 4 points use 1 for stage 0 and 2 for stage 1, leaving
    // 1 on stage 2, which needs 3. Added as 2 and 2, the first call ends on stage 1 with 1 point
    // and the second reaches the same place.
    for (std::int32_t points : GetParam().additions) manager.setActivePointProgressBar(points);
    EXPECT_EQ(manager.getCurrentStage(), GetParam().stage);
    EXPECT_EQ(manager.getActivePointProgressBar(), GetParam().points);
    // -1 is the fallback for a missing key, so a value that wasn't saved can't pass for a stored
    // 0.
    EXPECT_EQ(preferences().getInt(Manager::CURRENT_STAGE, -1), GetParam().stage);
    EXPECT_EQ(preferences().getInt(Manager::ACTIVE_POINT_PROGRESSBAR, -1), GetParam().points);
}

// Stages 0 to 41 need 1431 points, so 1510 leave 79 of the 80 needed on stage 42, and one more
// point reaches stage 43. There the surplus stays, 5000 - 1511 = 3489, but later calls add
// nothing. In the last case 3 points end exactly on stage 2 with 0 left, and the -2 changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, BattlePassPointsTest,
                         ::testing::Values(PointsCase{"OnePointReachesStageOne", {1}, 1, 0},
                                           PointsCase{"FourPointsPassStagesZeroAndOne", {4}, 2, 1},
                                           PointsCase{"TwoThenTwoMeetOnStageTwo", {2, 2}, 2, 1},
                                           PointsCase{"OnePointShortOfTheLastStage", {1510}, 42, 79},
                                           PointsCase{"ExactlyTheLastStage", {1511}, 43, 0},
                                           PointsCase{"TheLastStageKeepsTheSurplus", {5000}, 43, 3489},
                                           PointsCase{"PointsAtTheLastStageAreDropped", {5000, 10, 700}, 43, 3489},
                                           PointsCase{"NoPointsChangeNothing", {0}, 0, 0},
                                           PointsCase{"NegativePointsAreRefused", {3, -2}, 2, 0}),
                         [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePassManagerTest, AFreshStartStoresStageZeroNoPointsTheCounterAndTwoListsOfZeros) {
    Manager& manager = started();
    EXPECT_EQ(preferences().getInt(Manager::CURRENT_STAGE, -1), 0);
    EXPECT_EQ(preferences().getInt(Manager::ACTIVE_POINT_PROGRESSBAR, -1), 0);
    EXPECT_EQ(preferences().getInt(Manager::BATTLE_PASS_GIFT_COUNT, -1), 1);
    EXPECT_FALSE(preferences().hasKey("bellwick.currentStage"));
    const std::vector<std::int32_t> zeros(44, 0);
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree, zeros);
    EXPECT_EQ(storedLists().battlePassButtonStatePassRoyale, zeros);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(0), 0) << "stage 0 is reached from the start";
    // Stage 1 isn't reached yet, so the answer is -1 although its stored entry is 0.
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(1), -1);
    EXPECT_EQ(manager.getGiftCount(), 1) << "the counter keeps 0 in memory on a fresh start";
    EXPECT_FALSE(manager.isFinalBattlePassShowed());
}

TEST_F(BattlePassManagerTest, InitReadsWhatStorageHolds) {
    preferences().setInt(Manager::CURRENT_STAGE, 5);
    preferences().setInt(Manager::ACTIVE_POINT_PROGRESSBAR, 3);
    preferences().setInt(Manager::BATTLE_PASS_GIFT_COUNT, 7);
    KeyValue::writeBool(Manager::IS_FINAL_BATTLE_PASS_SHOWED_STORAGE, true);
    BattlePassStateContainer lists;
    lists.battlePassButtonStatePassRoyale.assign(44, 0);
    lists.battlePassButtonStatePassFree.assign(44, 0);
    lists.battlePassButtonStatePassFree[2] = 1;
    lists.battlePassButtonStatePassFree[4] = 7;
    SecuredKeyValue::write(Manager::BATTLE_PASS_STORAGE_CONTAINER, lists);

    Manager& manager = started();
    EXPECT_EQ(manager.getCurrentStage(), 5);
    EXPECT_EQ(manager.getActivePointProgressBar(), 3);
    EXPECT_TRUE(manager.isFinalBattlePassShowed());
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(2), 1);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(3), 0);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(4), 1) << "any other value reads as taken";
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(6), -1) << "above the current stage";
    // A stored count of 7 is handed out as 8, and 8 is what storage holds afterwards.
    EXPECT_EQ(manager.getGiftCount(), 8);
    EXPECT_EQ(preferences().getInt(Manager::BATTLE_PASS_GIFT_COUNT), 8);
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree[2], 1) << "written back as read";
}

TEST_F(BattlePassManagerTest, WithoutItsListsEveryReachedStageReadsTaken) {
    // Without init there are no claim lists, yet points still count: 4 of them reach stage 2.
    // Reached stages then read as taken, so a reward isn't offered while its record is missing,
    // and stage 3 still reads -1.
    Manager& manager = Manager::Instance();
    manager.setActivePointProgressBar(4);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(0), 1);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(2), 1);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(3), -1);
    EXPECT_EQ(manager.getBattlePassButtonStatePassRoyale(0), -1) << "royale rewards are never available";
    manager.onRewardButtonClicked(0, 1, false);
    EXPECT_TRUE(log.contains("No claim state for stage 0")) << "nothing to write into";
}

TEST_F(BattlePassManagerTest, AClaimWritesItsEntryAndSavesTheLists) {
    Manager& manager = started();
    manager.setActivePointProgressBar(4);
    manager.onRewardButtonClicked(2, 1, false);
    // The last argument picks the royale list, and the entry written is that of stage 25 although
    // the current stage is 2.
    manager.onRewardButtonClicked(25, 1, true);
    // Gives the save time to finish before the storage checks below.
    loop.step(2);
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(2), 1);
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree[2], 1);
    EXPECT_EQ(storedLists().battlePassButtonStatePassRoyale[25], 1);
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree[1], 0);
}

TEST_F(BattlePassManagerTest, DamagedStoredValuesReadAsTheNearestSoundOnes) {
    // Stages run from 0 to 43 and points start at 0, so each number is moved to its nearest bound
    // and logged: 99 becomes 43 and -4 becomes 0.
    preferences().setInt(Manager::CURRENT_STAGE, 99);
    preferences().setInt(Manager::ACTIVE_POINT_PROGRESSBAR, -4);
    BattlePassStateContainer lists;
    // Lists shorter than 44 keep their entries and are filled up with 0, so a stage without a
    // record counts as ready to take.
    lists.battlePassButtonStatePassRoyale = {0, 0};
    lists.battlePassButtonStatePassFree = {1, 1, 1};
    SecuredKeyValue::write(Manager::BATTLE_PASS_STORAGE_CONTAINER, lists);

    Manager& manager = started();
    EXPECT_EQ(manager.getCurrentStage(), 43);
    EXPECT_EQ(manager.getActivePointProgressBar(), 0);
    EXPECT_TRUE(log.contains("Stored stage 99 is outside the ladder"));
    EXPECT_TRUE(log.contains("Stored points -4 are negative"));
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(1), 1) << "the stored claims are kept";
    EXPECT_EQ(manager.getBattlePassButtonStatePassFree(20), 0) << "the missing stages are ready to take";
    // The filled-up lists are saved as well, not just held in memory.
    EXPECT_EQ(storedLists().battlePassButtonStatePassRoyale.size(), 44U);
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree.size(), 44U);
}

TEST(BattlePassStateRule, MinusOneAndZeroStayAndAnythingElseIsTaken) {
    // An unknown value such as 2 or -7 reads as 1, taken, rather than opening the reward again.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{-1, -1}, {0, 0}, {1, 1}, {2, 1}, {-7, 1}};
    for (const auto& [stored, read] : cases) EXPECT_EQ(Manager::getBattlePassStateById(stored), read) << stored;
}

TEST_F(BattlePassManagerTest, TheShownFlagsLiveInThePrefixedStore) {
    EXPECT_FALSE(Manager::isEnterPopUpAlreadyShown());
    Manager::setEnterPopUpShownState(true);
    EXPECT_TRUE(Manager::isEnterPopUpAlreadyShown());
    Manager::Instance().setFinalBattlePassPopUpStatus(true);
    EXPECT_TRUE(Manager::Instance().isFinalBattlePassShowed());
    EXPECT_TRUE(KeyValue::readBool(Manager::IS_FINAL_BATTLE_PASS_SHOWED_STORAGE));
    // KeyValue stores under a changed name, so a look into the raw preferences needs storedName;
    // stage and points use their keys directly.
    EXPECT_TRUE(preferences().hasKey(KeyValue::storedName(Manager::BATTLE_PASS_ENTER_EVENT_WAS_SHOWN)));
}

TEST_F(BattlePassManagerTest, ThePassRunsTwentyDaysFromItsStartAndOnlyWhileItsSwitchIsOn) {
    using namespace std::chrono;
    const BackendTime start = Manager::getStart();
    EXPECT_EQ(start.toDeviceDate(), LocalDateTime(local_days(year(2020) / October / 20)));
    EXPECT_EQ(Manager::getEnd().asBackendTime() - start.asBackendTime(), Manager::DURATION);
    // Twenty days in milliseconds: 20 * 86,400,000 = 1,728,000,000.
    EXPECT_EQ(Manager::getDuration(), 1'728'000'000);
    EXPECT_EQ(Manager::getBattlePassDaysLeft(), 30);
    EXPECT_TRUE(Manager::isFreeBranchCollected() && Manager::isPremiumBranchCollected());
    EXPECT_FALSE(Manager::isRoyaleActive());
    EXPECT_FALSE(BattlePassRoyaleTicketManager::Instance().isRoyaleTicketBought());
    EXPECT_FALSE(Manager::isActiveBattlePass()) << "this build's switch is off";
    EXPECT_FALSE(Manager::startBattlePass());
    FeatureSwitches on;
    on.battlePassEventFeature = true;
    // Has to be a named object: the switches hold until it leaves scope, and an unnamed temporary
    // would end before the next line.
    const ScopedFeatureSwitches switches(on);
    EXPECT_TRUE(Manager::isActiveBattlePass());
}

}  // namespace
}  // namespace bw
