/*
 * Calls the gameplay reports one by one and compares the exact text of the events that reach the
 * facade. Reports made through the manager also advance counters in its user info, which are
 * checked in the saved record, while the static ones only send. The journal collects events across
 * calls, so tests clear it before a report whose full output they compare.
 */
#include "config/remote/remote_ab_test.h"
#include "core/time/time_utils_ms.h"
#include "game/content/tasks/i_task.h"
#include "game/economy/common/record_parts.h"
#include "services/analytics/remote_ab_test_runner.h"
#include "vocabulary_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// A task with fixed answers; only what the reports read.
class FixedTask final : public ITask {
public:
    // The type and the items are the only answers a test can vary; the rest are constants that
    // show up word for word in the expected events.
    FixedTask(TaskType type, std::vector<MergeItemQuantity> items) : type_(type), items_(std::move(items)) {}
    std::string taskId() const override { return "daily.3"; }
    std::string title() const override { return "Bake bread"; }
    const std::vector<MergeItemQuantity>& mergeItems() const override { return items_; }
    // Prizes and requirements share one list, so this task cannot show which of the two a report
    // has read.
    const std::vector<MergeItemQuantity>& prizeItems() const override { return items_; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return type_; }
    std::int32_t minExperienceLevel() const override { return 0; }
    // The interface returns a reference, so the empty text has to live in a member and not in a
    // temporary.
    const std::string& getTaskTemplate(const TaskListTemplates&) const override { return name_; }
    std::int32_t getTaskPopUpPriority(float) const override { return 0; }
    std::string analyticsName() const override { return "bread"; }
    std::string analyticsType() const override { return "daily"; }
    std::string toastIfCanNotFinishTask() const override { return {}; }
    std::vector<ExtendedMergeItemPrize> getPrizes() const override { return {}; }

private:
    TaskType type_;
    std::vector<MergeItemQuantity> items_;
    std::string name_;
};

class GameplayEventsTest : public VocabularyFixture {
protected:
    GameplayEventsTest() {
        // The level is counted from zero in the item and in its id, but from one in item events:
        // level 2 gives the id tool:2 and item_level=3.
        item.groupId = "tool";
        item.level = 2;
        item.displayName = "Pliers";
    }
    // Reads the counters back from the record's stored part, not from the manager's own copy, so a
    // value seen here has been saved.
    AccumulatedUserInfo recordCounters() { return readRecordPart<AccumulatedUserInfo>(record().coreData->userInfo); }
    MergeItem item;
};

TEST_F(GameplayEventsTest, AMergeSendsItsItemEventWithTheNewCountAndSavesIt) {
    startManager();
    // The in-game event fills live_op with its id and live_op_detail with its name. Reports given
    // nullopt still carry both keys, with empty values.
    manager().logMergeItem(item, InGameEventInfo{"e1", "Fair"});
    EXPECT_EQ(facadeEvents("merge_item"),
              (std::vector<std::string>{"merge_item merge_item_cnt=1 item_type=tool item_level=3 item_name=Pliers "
                                        "live_op=e1 live_op_detail=Fair"}));
    EXPECT_EQ(recordCounters().mergedItems, 1);
}

TEST_F(GameplayEventsTest, BoardReportsAdvanceTheirCountersAndSendTheirEvents) {
    startManager();
    // Each row pairs a report with the complete list of events it may cause, in order. The rows
    // share one manager, so every cnt=1 also shows that no earlier row advanced that counter.
    // Duplicate sends the booster event alone, while Supercharger adds skip_time with its own
    // count and the item's id.
    const struct {
        std::function<void(AnalyticsManager&, const MergeItem&)> report;
        std::vector<std::string> events;
    } cases[] = {
        {[](AnalyticsManager& m, const MergeItem& i) { m.logMergeItemSell(i, 12, std::nullopt); },
         {"sell_item sell_cnt=1 earned_coins=12 item_type=tool item_level=3 item_name=Pliers live_op= "
          "live_op_detail="}},
        {[](AnalyticsManager& m, const MergeItem& i) { m.logMergeItemUndoSell(i, 12, std::nullopt); },
         {"sell_undo undo_cnt=1 earned_coins=12 item_type=tool item_level=3 item_name=Pliers live_op= "
          "live_op_detail="}},
        {[](AnalyticsManager& m, const MergeItem& i) { m.logMergeItemSpeedUp(i, 9, std::nullopt); },
         {"speed_up speed_up_cnt=1 speed_up_cost=9 item_type=tool item_level=3 item_name=Pliers live_op= "
          "live_op_detail="}},
        {[](AnalyticsManager& m, const MergeItem&) { m.logBoosterUsage("tool:2", "Duplicate", std::nullopt); },
         {"Use Booster booster=Duplicate"}},
        {[](AnalyticsManager& m, const MergeItem&) { m.logBoosterUsage("tool:2", "Supercharger", std::nullopt); },
         {"Use Booster booster=Supercharger", "skip_time skip_cnt=1 item_id=tool:2 live_op= live_op_detail="}},
        {[](AnalyticsManager& m, const MergeItem& i) { m.logBubbleAction("Appear", &i, true); },
         {"Bubble Action item=tool:2 action=Appear type=RvOrCrystals"}},
    };
    for (const auto& [report, events] : cases) {
        // Drops the events of the start and of the previous row, since the comparison covers
        // everything the facade received.
        clearJournal();
        report(manager(), item);
        EXPECT_EQ(facadeEvents(), events) << events.front();
    }
    // Read after all rows have run: a counter above 1 would mean that one report had advanced
    // another's. Of the two boosters only Supercharger counts as a time skip.
    EXPECT_EQ(recordCounters().itemsSold, 1);
    EXPECT_EQ(recordCounters().itemsSellUndo, 1);
    EXPECT_EQ(recordCounters().speedUps, 1);
    EXPECT_EQ(recordCounters().boosterSkipTimeUsages, 1);
}

TEST_F(GameplayEventsTest, TheItemInfoCountTravelsWithTheNextSave) {
    startManager();
    manager().logOpenItemInfo(item, std::nullopt);
    // The click is counted in memory at once but not written. The merge below saves the whole user
    // info, and the click goes along with it.
    EXPECT_EQ(manager().userInfo()->infoButtonClicks, 1);
    EXPECT_EQ(recordCounters().infoButtonClicks, 0) << "not saved on its own";
    manager().logMergeItem(item, std::nullopt);
    EXPECT_EQ(recordCounters().infoButtonClicks, 1);
}

TEST_F(GameplayEventsTest, FinishingADailyTaskSendsOnlyTasksComplete) {
    startManager();
    // Two items with different quantities show that tasks_complete lists ids only: paint:0 is
    // needed twice and appears once.
    FixedTask daily(TaskType::DailyTask, {MergeItemQuantity("tool:2", 1), MergeItemQuantity("paint:0", 2)});
    clearJournal();
    AnalyticsManager::logFinishTask(daily, std::nullopt);
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{"tasks_complete task_name=bread task_internal_id=daily.3 "
                                                        "task_items_required=tool:2,paint:0 task_type=daily "
                                                        "task_completed_cnt=0 live_op= live_op_detail="}));
    // A daily task reaches no attribution milestone, so the provider's side must stay empty as
    // well.
    EXPECT_TRUE(milestones().empty());
}

TEST_F(GameplayEventsTest, ASecondLevelUpReportsTheSecondsSinceTheFirst) {
    startManager();
    // Gives the second level-up a starting time to measure from.
    manager().logLevelUp(2);
    clock().advanceSeconds(42.5);
    manager().logLevelUp(3);
    // 42.5 seconds are reported as 42, and finished_level is the level just left: reaching 3
    // finishes 2.
    EXPECT_EQ(facadeEvents("level_complete").back(),
              "level_complete completion_duration=42 finished_level=2 live_op= live_op_detail=");
}

TEST_F(GameplayEventsTest, AdsReportTheirEventsAndTheFifthVideoItsMilestone) {
    startManager();
    clearJournal();
    // The event itself carries the 5 that triggers Rewarded5, so one report is enough. The
    // manager's own count for today moves only from 0 to 1.
    manager().logRewardedVideo(VideoAdAnalyticsEvent::Finish,
                               {"Energy", "", std::string("energy"), 3, 5, InGameEventInfo{"e", "E"}});
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{"Rewarded Video Finish referrer=Energy",
                                                        "rewarded_video_complete rv_placement=Energy live_op=e "
                                                        "live_op_detail=E"}));
    EXPECT_EQ(milestones(), (std::vector<std::string>{"adjust:Rewarded5"}));
    EXPECT_EQ(manager().getTodayWatchedRewardedVideos(), 1);
    clearJournal();
    // Of the two interstitial actions tried here, Cancel produces no event and Click produces one.
    AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Cancel);
    EXPECT_TRUE(facadeEvents().empty());
    AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Click);
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{"Interstitial Video action=click"}));
}

TEST_F(GameplayEventsTest, ScreenOfferAndSegmentReportsSendTheirParameters) {
    // These reports are static and work without startManager. Flags become numbers, as
    // canDoTasks=1 shows, and a finished tutorial is step 2, named Finish, with the complete flag
    // set.
    const struct {
        std::function<void()> report;
        const char* event;
    } cases[] = {
        {[] { AnalyticsManager::logOpenScene("Merge Scene"); }, "Open Scene scene=Merge Scene"},
        {[] { AnalyticsManager::logOfferState("o1", "p1", AnalyticsManager::OfferState::ShowOffer, "SalePopUp"); },
         "Sale Shown OfferID=o1 SKU=p1 Status=show Placement=SalePopUp"},
        {[] { AnalyticsManager::logTutorialStep("How-To-Merge", true, 0); },
         "ftue_flow ftue_name=How-To-Merge ftue_version=1 ftue_step=2 ftue_step_name=Finish ftue_complete_flag=1 "
         "ftue_duration=0 live_op= live_op_detail="},
        {[] { AnalyticsManager::logGrowUpEvent(AnalyticsManager::GrowUp::SecondPrice); },
         "Grow Up Event subaction=SecondPrice"},
        {[] {
             AnalyticsManager::logInGameEventStart({"ev", "Harvest"});
         },
         "live_op_start live_op=ev live_op_detail=Harvest"},
        {[] { AnalyticsManager::logOpenTaskPopUp(3, true); }, "Open Task PopUp tasks=3 canDoTasks=1"},
    };
    for (const auto& [report, event] : cases) {
        // Without this the second row would also see the first row's event.
        clearJournal();
        report();
        EXPECT_EQ(facadeEvents(), std::vector<std::string>{event});
    }
}

TEST_F(GameplayEventsTest, ADecorChoiceReportsItsVariantAndLowerCasedCost) {
    startManager();
    SerTask task;
    // The editor id and the title together make up decoration_type, here world.1-Plant the front
    // garden.
    task.setTasksEditorId(1);
    task.setTitle("Plant the front garden");
    manager().logChooseDecor(task, 12, AnalyticsPurchaseType::Crystals, 30);
    // The second choice raises the count to 2. The cost type is the enumerator's name in lower
    // case, so renaming the enumerator would change the value that is sent.
    manager().logChooseDecor(task, 3, AnalyticsPurchaseType::RewadedVideo, 0);
    EXPECT_EQ(facadeEvents("change_decoration"),
              (std::vector<std::string>{
                  "change_decoration decoration_type=world.1-Plant the front garden decoration_style=V12 "
                  "cost_type=crystals cost_amount=30 change_decoration_cnt=1 live_op= live_op_detail=",
                  "change_decoration decoration_type=world.1-Plant the front garden decoration_style=V3 "
                  "cost_type=rewadedvideo cost_amount=0 change_decoration_cnt=2 live_op= live_op_detail="}));
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// One start produces two events with the same test and variant; unlike the gameplay events,
// neither carries the live_op pair.
TEST_F(GameplayEventsTest, AnAbTestStartGoesToTheFacadeAndAsACohortWithoutDefaultParameters) {
    RemoteAbTest test;
    test.testId = "bubbles";
    RemoteAbTestRunner runner;
    runner.onNewTestStart(test, "skip");
    // The expected date is formatted here by the same helper from the backend clock, so the
    // comparison holds as long as that clock gives the same formatted time as during the report.
    const std::string date = TimeUtilsMS::getDateAndTimeString(BackendTime::BackendNow().asBackendTime());
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{"AB Test Start test=bubbles variant=skip",
                                                        "ab_cohort ab_experiment_name=bubbles ab_experiment_group=skip "
                                                        "ab_start_date=" +
                                                            date}));
}

}  // namespace
}  // namespace bw::test
