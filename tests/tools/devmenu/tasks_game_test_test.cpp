/*
 * Exercises the task widget as drawn lines and through its two ways of applying tasks, on a town
 * built by the shared fixture. applyWorldTask changes the local record and redraws the map without
 * adding to the server queue, while applyAndSave spends each task's coins, queues its approval and
 * stops at a price the coins do not cover. The tests pick a story task with dependencies, let
 * TasksGeneralUtilities work out the records, and compare these with the player record, the queue
 * or the log. The host's int store holds the toggle and the chosen day.
 */
#include "tools/devmenu/tasks_game_test.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/player_all_worlds.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "support/debug_gui/recording_gui.h"
#include "support/log_capture.h"
#include "support/map/town_fixture.h"
#include "tools/devmenu/tasks_general_utilities.h"
#include "town/map/world_holder.h"

namespace bw {
namespace {

class TasksGameTestTest : public test::TownFixture {
protected:
    // Dereferences the holder's story, so it must not be called after WorldHolder has been reset.
    const SerAllTasks& story() const { return *WorldHolder::Instance().tasks(); }
    // The first story task with at least one dependency.
    SerTaskPtr dependentTask() const {
        for (const SerTaskDayPtr& day : story().days) {
            for (const SerTaskPtr& task : day->tasks) {
                // An unset list and an empty one both count as no dependencies. If no task
                // qualifies the result is null, so callers that dereference it check first.
                if (task->dependencies && !task->dependencies->empty()) return task;
            }
        }
        return nullptr;
    }
    std::vector<std::int32_t> mainWorldIds() {
        std::vector<std::int32_t> ids;
        // Parsed from the record on each call, so the ids show what was really written there and
        // not what the map or the widget believes. Without a "main" world the list is empty.
        const PlayerAllWorlds worlds = PlayerAllWorlds::read(record().worlds);
        const PlayerWorld* main = worlds.getWorld("main");
        if (main) {
            for (const CompletedTask& done : main->completedTasks()) ids.push_back(done.taskId);
        }
        return ids;
    }
    std::size_t approvals() const {
        // Counts over the whole queue, so comparing the result with the number of records relies
        // on opening the town queuing no approvals of its own.
        return static_cast<std::size_t>(std::count_if(queued().begin(), queued().end(), [](const auto& parcel) {
            return parcel.actionType == ApproveTaskAction::kActionId;
        }));
    }

    // The town drawn with the widget open, and the records of the first dependent task and those it depends on.
    std::vector<CompletedTask> dependentTaskRecordsOnTheTown() {
        openTown(1);
        drawTown();
        widget.setParent(&host);
        const SerTaskPtr task = dependentTask();
        // A helper that returns a value cannot use ASSERT, so a story without dependent tasks
        // yields an empty list and the callers assert on that.
        if (!task) return {};
        // The true asks for the task itself as well, placed after those it depends on.
        return TasksGeneralUtilities::getCompletedTasks(story(), *task, true, widget.random());
    }
    void setCoins(std::int32_t coins) {
        record().coreData->coins = coins;
        // The coins are written straight into the record, so whoever follows the player has to be
        // told of the change separately.
        queue.api.notifyPlayerUpdated();
    }

    TasksGameTest widget;
    // The false starts the host outside play.
    test::RecordingParent host{widget, false};
};

TEST_F(TasksGameTestTest, WithoutStoryDataOnlyTheWarningFollowsTheToggle) {
    // The fixture has already loaded a story; resetting the holder takes it away, and the full
    // list is compared so that no picker can remain.
    WorldHolder::Instance().reset();
    EXPECT_EQ(host.draw(), (std::vector<std::string>{
                               "toggle Show debug tasks in Game off",
                               "warning TasksActionViewer is missing in scene. Please run game and open scene.",
                           }));
}

TEST_F(TasksGameTestTest, TheToggleIsStoredAndReadAtInit) {
    // The parent comes first, because onInit reads the toggle from the host's store.
    widget.setParent(&host);
    widget.onInit();
    EXPECT_FALSE(widget.isDebugMode()) << "nothing stored reads as off";
    host.recording.flip = {"Show debug tasks in Game"};
    host.draw();
    EXPECT_EQ(host.store.ints["tasksdebug"], 1);
    // Changing the store directly and running onInit again shows that the flag is read from there
    // and not kept from the flip.
    host.store.ints["tasksdebug"] = 0;
    widget.onInit();
    EXPECT_FALSE(widget.isDebugMode());
}

TEST_F(TasksGameTestTest, OutsidePlayOnlyThePickersAndTheAnimationAreOffered) {
    const std::vector<std::string> first = host.draw();
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[1].rfind("dropdown Day [Day ", 0), 0u) << first[1];
    const SerTaskDay& day = *story().days.front();
    const std::string taskName = TasksGeneralUtilities::getTaskInternalName(day.dayId, *day.tasks.front());
    EXPECT_NE(first[2].find(taskName), std::string::npos) << first[2];
    EXPECT_EQ(first[3], "button Show task (animation)");
    EXPECT_EQ(first.back().rfind("dropdown Custom task [", 0), 0u) << first.back();
    for (const std::string& line : first) {
        EXPECT_EQ(line.find("Apply"), std::string::npos) << "no map and no script player: " << line;
    }

    // A day index past the list (another story): no task picker, nothing reset.
    host.store.ints[TasksGameTest::SAVE_DAY_ID] = 999;
    const std::vector<std::string> past = host.draw();
    // The search is case-sensitive: "Custom task [" has a small t, so the custom picker does not
    // count as a task picker here.
    EXPECT_EQ(std::count_if(past.begin(), past.end(),
                            [](const std::string& l) { return l.find("Task [") != std::string::npos; }),
              0);
    EXPECT_EQ(host.store.ints[TasksGameTest::SAVE_DAY_ID], 999);
}

TEST_F(TasksGameTestTest, ChoosingADayStoresItsIndex) {
    ASSERT_GE(story().days.size(), 2u);
    // The picker is answered with a label built from dayId, but what gets stored is the position
    // in the list: the second day gives 1 whatever its dayId is.
    host.recording.choose["Day"] = "Day " + std::to_string(story().days[1]->dayId);
    host.draw();
    EXPECT_EQ(host.store.ints[TasksGameTest::SAVE_DAY_ID], 1);
}

TEST_F(TasksGameTestTest, TheHolidayEditorSceneSwitchesToTheHolidayStoryForGood) {
    host.scene = TasksGameTest::HOLIDAY_EDITOR_SCENE;
    host.draw();
    EXPECT_TRUE(widget.holidayTasksTest());
    // The flag is set by drawing in the holiday scene, and a later draw in another scene must not
    // clear it.
    host.scene = "ChooseLevelScene";
    host.draw();
    EXPECT_TRUE(widget.holidayTasksTest());
}

TEST_F(TasksGameTestTest, ApplyTaskChangesOnlyTheLocalRecordAndRedrawsTheMap) {
    openTown(1);
    drawTown();
    widget.setParent(&host);
    const SerTaskPtr task = dependentTask();
    ASSERT_NE(task, nullptr);
    // Compared by size and not with zero, since opening the town may queue actions of its own.
    const std::size_t queuedBefore = queued().size();
    loop.run(widget.applyWorldTask(renderer, WorldHolder::Instance().tasks(), task, true));

    std::vector<std::int32_t> expected;
    // A second call may draw other server ids for decor choices, so only the task ids, which do
    // not depend on the random source, are compared.
    for (const CompletedTask& done : TasksGeneralUtilities::getCompletedTasks(story(), *task, true, widget.random()))
        expected.push_back(done.taskId);
    EXPECT_EQ(mainWorldIds(), expected);
    EXPECT_EQ(queued().size(), queuedBefore) << "nothing goes to the game server";
    EXPECT_TRUE(renderer->drawn);
    ASSERT_NE(renderer->mainTasksController, nullptr);
    // The map's own controller has to agree with the record, which shows that the redraw used the
    // new data.
    EXPECT_TRUE(renderer->mainTasksController->isMapTaskDone(task->tasksEditorId()));
    EXPECT_EQ(renderer->day_id, TasksGeneralUtilities::getDayId(story(), *task));
}

TEST_F(TasksGameTestTest, ApplyAndSavePaysEachPriceBeforeQueuingItsApproval) {
    const std::vector<CompletedTask> records = dependentTaskRecordsOnTheTown();
    ASSERT_FALSE(records.empty());
    std::int32_t prices = 0;
    for (const CompletedTask& done : records) prices += story().getTaskById(done.taskId)->requiresCoins();
    ASSERT_GT(prices, 0);
    // Seven coins beyond the total: with prices 30 and 20 the player gets 57, and ending on 7
    // shows that each price was paid exactly once.
    setCoins(prices + 7);
    const std::size_t queuedBefore = queued().size();
    loop.run(widget.applyAndSave(renderer, records));
    EXPECT_EQ(approvals(), records.size());
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), 7);
    // Each priced approval comes right after the coins spent on it.
    std::size_t approval = 0;
    for (std::size_t index = queuedBefore; index < queued().size(); ++index) {
        if (queued()[index].actionType != ApproveTaskAction::kActionId) continue;
        // The counter moves on for free tasks too, before the skip below, so the nth approval
        // stays paired with the nth record. With prices 0 and 50 the queue reads approve, spend
        // 50, approve, and the second approval is checked against 50.
        const std::int32_t price = story().getTaskById(records[approval++].taskId)->requiresCoins();
        if (price == 0) continue;
        // A priced approval cannot be the first new action; otherwise index - 1 would point at
        // something queued before the call.
        ASSERT_GT(index, queuedBefore);
        EXPECT_EQ(queued()[index - 1].actionType, UseCoinsAction::kActionId);
        const auto* spent = dynamic_cast<const UseCoinsAction*>(queued()[index - 1].action.get());
        ASSERT_NE(spent, nullptr);
        EXPECT_EQ(spent->amount, price);
    }
    const std::vector<std::int32_t> applied = mainWorldIds();
    for (const CompletedTask& done : records) {
        EXPECT_NE(std::find(applied.begin(), applied.end(), done.taskId), applied.end())
            << "applied to the local record at once: " << done.taskId;
    }
}

TEST_F(TasksGameTestTest, ApplyAndSaveStopsAtAPriceTheCoinsDoNotCoverAndSaysSo) {
    const std::vector<CompletedTask> records = dependentTaskRecordsOnTheTown();
    ASSERT_FALSE(records.empty());
    const SerTaskPtr firstTask = story().getTaskById(records.front().taskId);
    ASSERT_GT(firstTask->requiresCoins(), 0);
    // One coin short of the very first price, so the run stops at once and none of the later
    // records may be approved either, not even a cheaper one.
    setCoins(firstTask->requiresCoins() - 1);
    test::LogCapture log;
    loop.run(widget.applyAndSave(renderer, records));
    EXPECT_EQ(approvals(), 0u);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), firstTask->requiresCoins() - 1) << "nothing spent";
    EXPECT_TRUE(log.contains(
        fmt::format("Map Tasks: task {} of main and those after it not approved: its price of {} "
                    "coins is more than the {} held",
                    firstTask->tasksEditorId(), firstTask->requiresCoins(), firstTask->requiresCoins() - 1),
        engine::LogLevel::Warning));
}

TEST_F(TasksGameTestTest, EditorIdsThatNameNoTaskAreLoggedAndSkipped) {
    openTown(1);
    const SerTaskPtr task = dependentTask();
    ASSERT_NE(task, nullptr);
    test::LogCapture log;
    // One id is real and the other names nothing; the single record shows that an unknown id does
    // not stop the rest.
    const std::vector<CompletedTask> records =
        TasksGeneralUtilities::getCompletedTasks(*tasks, {task->tasksEditorId(), 987654}, widget.random());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().taskId, task->tasksEditorId());
    EXPECT_TRUE(log.contains("Missing task 987654", engine::LogLevel::Error));
}

TEST_F(TasksGameTestTest, BeforeTheFirstLogInApplyingLogsAndDoesNothing) {
    openTown(1);
    drawTown();
    widget.setParent(&host);
    const SerTaskPtr task = dependentTask();
    // Cleared only after the town is drawn and the task is picked, so that the apply call alone
    // meets the missing record.
    queue.api.playerUpdate().setValue(nullptr);
    test::LogCapture log;
    loop.run(widget.applyWorldTask(renderer, WorldHolder::Instance().tasks(), task, true));
    EXPECT_TRUE(log.contains("no player record before the first log-in"));
}

}  // namespace
}  // namespace bw
