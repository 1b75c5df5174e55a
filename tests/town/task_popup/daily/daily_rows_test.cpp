/*
 * Opens the task pop-up over a world that carries both a daily delivery controller and a timed
 * goal controller, and checks the rows they add to the list. The fixture starts the world with the
 * two controllers before a test body runs. A test then prepares the saved status or the counters
 * it needs and calls open() last, because that steps the pop-up through its whole reveal. Task
 * rows are found by task id, while the countdown row is searched for by its component.
 */
#include <gtest/gtest.h>

#include "game/story/daily_tasks/daily_tasks_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/widgets/candy_button.h"
#include "town/task_popup/daily/daily_task_countdown_row.h"
#include "town/task_popup/daily/daily_task_one_row.h"
#include "town/task_popup/daily/daily_task_pop_up_controller.h"
#include "town/task_popup/daily/daily_timer_task_one_row.h"
#include "town/task_popup/daily/main_world_scene.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {
namespace {

// The town's task pop-up over the main world with daily deliveries and the daily timed goal.
class DailyRowsTest : public test::DailyTasksFixture {
protected:
    // The scene templates are registered and TaskManager is reset before startWorld(). The scene
    // gets its controller last because world has nothing to hand over until then. The destructor
    // calls relogin() again, so the reset brackets each test.
    DailyRowsTest() {
        TaskPopUp::registerScene(loop.engine.scenes(), loop.engine.templates());
        TaskManager::relogin();
        startWorld({}, {daily, timer});
        scene.controller = world.get();
    }
    ~DailyRowsTest() override { TaskManager::relogin(); }

    TaskPopUp& open() {
        engine::GameObject* root = engine::GameObject::create("TaskPopUp");
        TaskPopUp& popUp = TaskPopUp::buildLayout(*root);
        popUp.init({}, scene);
        // Every row is there after the last one arrived.
        loop.step(60 * 4);
        return popUp;
    }
    // Gives null both when the task has no row and when its row is of another class, so one
    // ASSERT_TRUE on the result checks presence and type together.
    template <class Row>
    Row* row(TaskPopUp& popUp, const std::string& taskId) {
        return dynamic_cast<Row*>(popUp.rowFor(taskId));
    }
    // Looks at the list's direct children and returns the first match. A list that is not there
    // ends the loop at once and also gives null.
    static DailyTaskCountdownRow* countdownRow(TaskPopUp& popUp) {
        engine::GameObject* list = popUp.listTable.get();
        for (std::size_t i = 0; list && i < list->childCount(); ++i) {
            if (auto* found = list->child(i)->getComponent<DailyTaskCountdownRow>()) return found;
        }
        return nullptr;
    }
    // Must run before open(). The index is saved together with the current backend time, so it
    // counts as today's progress, and nextDay() can later make it stale.
    void storeDaily(std::int32_t index) {
        DailyTasksStatus status;
        status.currentDailyTaskIndex = index;
        status.savedTimeForDailyTask = BackendTime::BackendNow();
        record().mergeData->dailyTasksStatus = std::make_shared<RawJsonRecord>(status.toJSON());
    }

    std::shared_ptr<DailyTaskPopUpController> daily = std::make_shared<DailyTaskPopUpController>();
    std::shared_ptr<DailyTimerTasksController> timer = std::make_shared<DailyTimerTasksController>();
    test::MainWorldScene scene;
};

TEST_F(DailyRowsTest, TheDeliveryAndTheGoalGetTheirOwnRowsAfterTheMapTasks) {
    TaskPopUp& popUp = open();
    const std::vector<ITaskPtr>& listed = popUp.tasks();
    ASSERT_GE(listed.size(), 2u);
    auto* delivery = row<DailyTaskOneRow>(popUp, "daily.task.0");
    ASSERT_TRUE(delivery);
    // The label is built from deliveries done and deliveries per day: index 0 of 5 gives "0/5" and
    // an empty bar.
    EXPECT_EQ(delivery->progressLabel->text(), "0/5");
    EXPECT_FLOAT_EQ(delivery->progressBar->value(), 0.0f);
    EXPECT_EQ(delivery->taskTitle->text(), "Daily task");
    EXPECT_FALSE(delivery->canFinishTaskPin->activeSelf()) << "the board lacks its item";
    EXPECT_TRUE(delivery->taskTimer->isSet()) << "counting down to the next day";

    auto* goal = row<DailyTimerTaskOneRow>(popUp, "timer.task.6");
    ASSERT_TRUE(goal);
    // The goal is asked of the controller instead of being fixed here, so the title and the score
    // are compared with whichever goal is active.
    const DailyTimerTaskPtr task = timer->getActiveDailyTimerTask();
    ASSERT_TRUE(task);
    EXPECT_EQ(goal->taskTitle->text(), DailyTimerTasksController::getDailyTimerTaskName(*task));
    EXPECT_EQ(goal->progressLabel->text(), "0/" + std::to_string(task->timerTask->scoreToAchieve));
    EXPECT_EQ(goal->taskTimer->endTime(), timer->getTimerTaskEndTime());
    EXPECT_FALSE(countdownRow(popUp)) << "no countdown while deliveries are left";
}

TEST_F(DailyRowsTest, AGoalReachedShowsItsProgressCappedAndCanBeCollected) {
    // The result is dropped. The call comes first so that the status read next holds a saved goal,
    // whose score is dereferenced further down.
    timer->getActiveDailyTimerTask();
    const DailyTimerTaskStatus status = timer->dailyTimerTaskStatus();
    // Three counters go up together, so the test does not depend on which of them the goal counts.
    // With a score of 300, for example, the label must read "300/300" and not "1000/300".
    services.info->mergedItems = 1000;
    services.info->producedItems = 1000;
    services.info->energySpent = 1000;
    TaskPopUp& popUp = open();
    auto* goal = row<DailyTimerTaskOneRow>(popUp, "timer.task.6");
    ASSERT_TRUE(goal);
    const std::int32_t score = status.savedDailyTimerTask->timerTask->scoreToAchieve;
    EXPECT_EQ(goal->progressLabel->text(), std::to_string(score) + "/" + std::to_string(score));
    EXPECT_FLOAT_EQ(goal->progressBar->value(), 1.0f);
    EXPECT_TRUE(goal->canFinishTaskPin->activeSelf());
    // Called directly, without a callback, to see the row swap its Do button for the done mark.
    goal->prepareToRemove(nullptr);
    EXPECT_TRUE(goal->doneMark->activeSelf());
    EXPECT_FALSE(goal->doItButton->gameObject().activeSelf());
}

TEST_F(DailyRowsTest, AfterFiveDeliveriesTheCountdownRowWaitsForTheNextDay) {
    storeDaily(5);
    TaskPopUp& popUp = open();
    // Deliveries run from index 0 to 4, so a stored 5 means the day's set is used up and no
    // delivery row may appear.
    EXPECT_FALSE(popUp.rowFor("daily.task.5"));
    DailyTaskCountdownRow* countdown = countdownRow(popUp);
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->taskTimer->endTime(), daily->getTimeTillNextDay());
    // Without this check, two unset times would compare equal above and the test would pass with
    // no countdown running.
    EXPECT_TRUE(daily->getTimeTillNextDay().isTimeSet());
}

TEST_F(DailyRowsTest, AtTheNextDayTheCountdownOpensThePopUpAgainWithTheFirstDelivery) {
    storeDaily(5);
    TaskPopUp& popUp = open();
    ASSERT_TRUE(countdownRow(popUp));
    // The day changes while the pop-up is still open with its countdown. The handler is then
    // called by hand, so the test does not wait for the row's own timer.
    nextDay();
    DailyTaskPopUpController::onTimerUp(*daily, popUp);
    EXPECT_TRUE(popUp.hideStarted());
    EXPECT_EQ(daily->getCurrentDailyTaskIndex(), 0);
    ASSERT_TRUE(daily->getActiveDailyTask());
    EXPECT_EQ(daily->getActiveDailyTask()->taskId(), "daily.task.0");
}

}  // namespace
}  // namespace bw
