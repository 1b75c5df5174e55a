/*
 * Covers the data side of daily tasks without a controller: the JSON form of the stored statuses,
 * the save actions that carry them, the choice of items to deliver, and the rewards. Most tests
 * run a table of cases through one function and compare the result with an expected text or set.
 * The choices are random, so those tests repeat each case over many fixed seeds and collect what
 * turned up. That makes them repeatable while still checking the full range of outcomes.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/content/catalogue/items_list.h"
#include "game/story/daily_tasks/daily_task.h"
#include "game/story/daily_tasks/daily_timer_task.h"
#include "game/story/daily_tasks/rewards_for_daily_tasks.h"
#include "game/story/daily_tasks/task_items_for_daily_task.h"
#include "record/actions/merge_record_saves.h"
#include "record/actions/pending_action_registry.h"
#include "support/log_capture.h"

namespace bw {
namespace {

// Looks up an item in the game's own catalogue, so the expectations here depend on its real groups
// and levels.
MergeItemPtr item(const char* groupId, std::int32_t level) {
    return ItemsList::Instance().getItem(groupId, level);
}

// A set drops order and repeats, so only which items are present is compared.
std::set<std::string> ids(const std::vector<MergeItemPtr>& items) {
    std::set<std::string> out;
    for (const MergeItemPtr& entry : items) out.insert(entry->serializeId());
    return out;
}

TEST(DailyTaskRecordsTest, ListsAndTheSavedTaskAreWrittenOnlyWhenPresent) {
    // Each row is an input and the exact text written back. Missing numbers come out as 0, absent
    // lists stay absent, and a savedDailyTask that is not an object, such as "broken", is read as
    // if there were none.
    const struct {
        const char* json;
        const char* written;
    } cases[] = {
        {R"({"currentDailyTaskIndex":2,"savedTimeForDailyTask":5})",
         R"({"currentDailyTaskIndex":2,"savedTimeForDailyTask":5})"},
        {R"({"currentDailyTaskIndex":1,"savedDailyTask":{"taskId":1},"savedTimeForDailyTask":0})",
         R"({"currentDailyTaskIndex":1,"savedDailyTask":{"taskId":1},"savedTimeForDailyTask":0})"},
        {R"({"savedDailyTask":{"taskId":3,"mergeItems":[{"m":"tool:3","a":1}],"prizeItems":[{"m":"crystal:2","a":1}]}})",
         R"({"currentDailyTaskIndex":0,"savedDailyTask":{"taskId":3,"mergeItems":[{"m":"tool:3","a":1}],)"
         R"("prizeItems":[{"m":"crystal:2","a":1}]},"savedTimeForDailyTask":0})"},
        {R"({"savedDailyTask":"broken"})", R"({"currentDailyTaskIndex":0,"savedTimeForDailyTask":0})"},
    };
    for (const auto& c : cases) {
        const auto status = JSONObject::read<DailyTasksStatus>(JSONObject::createFromString(c.json));
        EXPECT_EQ(status.toJSON().ToString(), c.written) << c.json;
    }
}

TEST(DailyTaskRecordsTest, ADeliveryNeedsBothListsToCountAsMade) {
    // Any one entry in each list is enough; an empty list on either side makes the delivery count
    // as not made.
    EXPECT_TRUE(DailyTask(0, {{"tool:3", 1}}, {{"xp-item:1", 1}}).isInitialized());
    EXPECT_FALSE(DailyTask(0, {}, {{"xp-item:1", 1}}).isInitialized());
    EXPECT_FALSE(DailyTask(0, {{"tool:3", 1}}, {}).isInitialized());
    // The number is the end of the id, so 4 gives "daily.task.4", and the analytics name adds a
    // suffix to that.
    const DailyTask task(4, {{"tool:3", 1}}, {});
    EXPECT_EQ(task.taskId(), "daily.task.4");
    EXPECT_EQ(task.analyticsName(), "daily.task.4-daily-task");
    EXPECT_EQ(task.getTaskType(), TaskType::DailyTask);
}

TEST(DailyTaskRecordsTest, TimerStatusRoundTripsAndReadsAGoalOnlyWhenPresent) {
    // The rows go from no saved task, through one with a goal, to one with only an id. In the
    // last, no timerTask may appear in the output, because a default goal written there would look
    // like a real one when read again.
    const struct {
        const char* json;
        const char* written;
    } cases[] = {
        {R"({"isTaskDone":true,"savedTimeForDailyTimerTask":7,"startingProgress":12})",
         R"({"isTaskDone":true,"savedTimeForDailyTimerTask":7,"startingProgress":12})"},
        {R"({"savedDailyTimerTask":{"taskId":6,"prizeItems":[{"m":"crystal:2","a":1}],)"
         R"("timerTask":{"type":0,"scoreToAchieve":300,"taskDuration":21600000}}})",
         R"({"isTaskDone":false,"savedDailyTimerTask":{"taskId":6,"prizeItems":[{"m":"crystal:2","a":1}],)"
         R"("timerTask":{"type":0,"scoreToAchieve":300,"taskDuration":21600000}},)"
         R"("savedTimeForDailyTimerTask":0,"startingProgress":0})"},
        {R"({"savedDailyTimerTask":{"taskId":6}})",
         R"({"isTaskDone":false,"savedDailyTimerTask":{"taskId":6},"savedTimeForDailyTimerTask":0,"startingProgress":0})"},
    };
    for (const auto& c : cases) {
        const auto status = JSONObject::read<DailyTimerTaskStatus>(JSONObject::createFromString(c.json));
        EXPECT_EQ(status.toJSON().ToString(), c.written) << c.json;
    }
}

TEST(DailyTaskRecordsTest, BothSavesTravelInTheMergeSavesWireForm) {
    const auto registry = PendingActionRegistry::withMergePartSaves();
    // The pointer to member lets one loop check a different part of MergePlayer for each kind of
    // save.
    const struct {
        MergeRecordSave kind;
        const char* actionId;
        const char* key;
        RawPart MergePlayer::*part;
    } cases[] = {
        {MergeRecordSave::DailyTasksStatus, "merge.dailytask.save", "dailyTasksStatus", &MergePlayer::dailyTasksStatus},
        {MergeRecordSave::DailyTimerTaskStatus, "merge.dailytimertask.save", "dailyTimerTaskStatus",
         &MergePlayer::dailyTimerTaskStatus},
    };
    for (const auto& c : cases) {
        JSONObject state;
        state.set("marker", 3);
        const auto save = MergeRecordSaveAction::ofState(c.kind, state);
        // Changed after the save was made: the save must still read 3, so later changes to the
        // live state cannot alter what is queued.
        state.set("marker", 4);
        EXPECT_EQ(save->actionId(), c.actionId);
        EXPECT_EQ(save->apiVersion(), "1.0");
        EXPECT_EQ(save->getActionParams().getObject(c.key)->getInt("marker"), 3) << "the save keeps its own copy";

        PendingActionParcel stored;
        // The parcel is written to JSON and read back, so the stored form is tested and not just
        // the object in memory.
        stored.fromJSON(PendingActionParcel::create(save).toJSON());
        const PendingActionPtr rebuilt = registry.create(stored);
        ASSERT_TRUE(rebuilt) << c.actionId;
        MergePlayer target;
        // The reference form of dynamic_cast throws if the rebuilt action is of another class,
        // which fails the test.
        dynamic_cast<MergePendingAction&>(*rebuilt).updatePlayer(target);
        ASSERT_TRUE(target.*c.part);
        EXPECT_EQ((target.*c.part)->json().getInt("marker"), 3);
        // A save replaces one of its own kind whatever state either holds, here a marker of 3
        // against an empty object.
        EXPECT_TRUE(save->shouldReplace(*MergeRecordSaveAction::ofState(c.kind, JSONObject())));
    }
    // Saves of different kinds must both stay queued; if one replaced the other, that status would
    // be lost.
    EXPECT_FALSE(
        MergeRecordSaveAction::ofState(MergeRecordSave::DailyTasksStatus, JSONObject())
            ->shouldReplace(*MergeRecordSaveAction::ofState(MergeRecordSave::DailyTimerTaskStatus, JSONObject())));
}

TEST(TaskItemsForDailyTaskTest, CandidatesFollowTheTableAndWhatTheGeneratorsMake) {
    TaskItemsForDailyTask items;
    items.init(ItemsList::Instance());
    // One candidate list for each index from 0 to 4.
    ASSERT_EQ(items.listOfAllTasks().size(), 5u);
    EXPECT_EQ(ids(items.listOfAllTasks()[1]), std::set<std::string>{item("clothes", 2)->serializeId()});
    EXPECT_EQ(items.listOfAllTasks()[4].size(), 5u);

    // Only the group of a creatable item matters, not its level: tool at level 0 allows the
    // candidate tool:3.
    const std::vector<MergeItemPtr> makesToolsAndPlanks = {item("tool", 0), item("planks", 0)};
    // The rows follow the order of preference: candidates from a group that can be made and is not
    // yet used by a task, then from any group that can be made, then any candidate at all. At
    // index 1 the only candidate is clothes:2, so makers of tools and planks still lead to it. An
    // index outside the table is held to its ends: 9 uses list 4 and -3 uses list 0.
    const struct {
        const char* what;
        std::int32_t level;
        std::vector<MergeItemPtr> creatable;
        std::set<std::string> taskGroups;
        std::set<std::string> allowed;
    } cases[] = {
        {"no generators: any candidate", 0, {}, {}, ids(items.listOfAllTasks()[0])},
        {"generators' groups", 0, makesToolsAndPlanks, {}, {"tool:3", "planks:2"}},
        {"a task's group is avoided", 0, makesToolsAndPlanks, {"tool"}, {"planks:2"}},
        {"every made group taken: any made", 0, makesToolsAndPlanks, {"tool", "planks"}, {"tool:3", "planks:2"}},
        {"nothing made fits: any candidate", 1, makesToolsAndPlanks, {}, {"clothes:2"}},
        {"above the table: its last list", 9, {item("paint", 0)}, {}, {"paint:2"}},
        {"below the table: its first list", -3, {item("clothes", 0)}, {}, {"clothes:1"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        // Each seed gives one pick. Over 40 of them the set must equal the allowed one, so an item
        // that should be possible but never comes up fails just like one that is not allowed.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random random(seed);
            const std::vector<MergeItemQuantity> picked =
                items.getItemsForTask(c.creatable, c.level, c.taskGroups, random);
            // A fatal check, since the next lines read the first element.
            ASSERT_EQ(picked.size(), 1u) << c.what;
            EXPECT_EQ(picked[0].amount, 1);
            seen.insert(picked[0].mergeItemSerializationId);
        }
        EXPECT_EQ(seen, c.allowed) << c.what;
    }
}

TEST(RewardsForDailyTasksTest, RewardsByIndexWithAndWithoutALongTermTask) {
    // The amount of 3 is chosen to differ from the reward: the amount given is checked to be 1, so
    // only the item is taken from here.
    const std::optional<MergeItemQuantity> longTerm = MergeItemQuantity("long-term-1-sheep-creator:0", 3);
    // A running long-term task changes the reward at indexes 0, 2 and 3, and leaves 1 and 4 alone.
    // At index 3 its single item takes the place of both usual ones.
    const struct {
        std::int32_t index;
        bool longTermRuns;
        std::vector<std::string> groups;
    } cases[] = {
        {0, false, {"xp-item"}},
        {0, true, {"long-term-1-sheep-creator"}},
        {1, false, {"xp-item"}},
        {1, true, {"xp-item"}},
        {2, false, {"xp-item"}},
        {2, true, {"long-term-1-sheep-creator"}},
        {3, false, {"xp-item", "chest-energy"}},
        {3, true, {"long-term-1-sheep-creator"}},
        {4, false, {"crystal"}},
        {4, true, {"crystal"}},
    };
    for (const auto& c : cases) {
        std::set<std::int32_t> xpLevels;
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            engine::Random random(seed);
            // Passing nullopt stands for no long-term task running.
            const std::vector<MergeItemQuantity> reward = RewardsForDailyTasks::getReward(
                c.index, c.longTermRuns ? longTerm : std::nullopt, ItemsList::Instance(), random);
            // Guards the loop below, which uses the same index for the reward and the expected
            // groups.
            ASSERT_EQ(reward.size(), c.groups.size()) << c.index << " " << c.longTermRuns;
            for (std::size_t i = 0; i < reward.size(); ++i) {
                const std::string& id = reward[i].mergeItemSerializationId;
                // An id is group and level joined by a colon, so "crystal:2" gives the group
                // "crystal"; the level after the colon is read for xp items only.
                EXPECT_EQ(id.substr(0, id.find(':')), c.groups[i]);
                EXPECT_EQ(reward[i].amount, 1);
                if (c.groups[i] == "xp-item") xpLevels.insert(std::stoi(id.substr(id.find(':') + 1)));
            }
        }
        // The levels gathered over 30 seeds must be exactly 0, 1 and 2. Rows whose first group is
        // another one collect no levels and are skipped.
        if (c.groups[0] == "xp-item") {
            EXPECT_EQ(xpLevels, (std::set<std::int32_t>{0, 1, 2}));
        }
        // The crystal reward has a fixed level, so one seed is enough to check the full id.
        if (c.groups[0] == "crystal") {
            engine::Random random(1);
            EXPECT_EQ(RewardsForDailyTasks::getReward(c.index, std::nullopt, ItemsList::Instance(), random)[0]
                          .mergeItemSerializationId,
                      "crystal:2");
        }
    }
}

}  // namespace
}  // namespace bw
