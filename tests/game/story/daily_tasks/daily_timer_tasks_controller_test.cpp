/*
 * Drives the daily timer goal through its controller and the world it is bound to, with counters
 * and a clock the tests set, and checks both the answers given and what is left in the player
 * record. A test binds a controller with start(), then lets it hand out a goal or overwrites the
 * stored status with storeGoal(), and asks again. Because storeGoal() replaces the record while
 * the controller is already running, the later answers must come from the record as it stands
 * then. Time passes by shifting the wall clock, so expiry and day changes need no waiting.
 */
#include <gtest/gtest.h>

#include "core/time/backend_time_manager.h"
#include "game/content/board_tasks/board_tasks_controller.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/story/daily_tasks/daily_tasks_fixture.h"
#include "game/story/daily_tasks/tasks_for_daily_timer_tasks.h"

namespace bw {
namespace {

class DailyTimerTasksControllerTest : public test::DailyTasksFixture {
protected:
    // The world and the test share the returned controller, so a call through world and a call on
    // this pointer reach the same object.
    std::shared_ptr<DailyTimerTasksController> start() {
        auto timer = std::make_shared<DailyTimerTasksController>();
        // The main world's board tasks beside it, as the task manager gives them.
        startWorld({}, {std::make_shared<BoardTasksController>(TasksList::getPackage()), timer});
        return timer;
    }
    // Parses the record's JSON anew on each call, so it shows what was really written back and not
    // what the controller holds in memory.
    DailyTimerTaskStatus stored() {
        return JSONObject::read<DailyTimerTaskStatus>(storedPart(&MergePlayer::dailyTimerTaskStatus));
    }
    // Stores a goal handed out now with the counter's snapshot.
    void storeGoal(DailyTimerTasksType type, std::int32_t score, std::int32_t snapshot) {
        auto task = std::make_shared<DailyTimerTask>();
        task->timerTaskId = DailyTimerTasksController::DAILY_TIMER_TASK_ID;
        // The limit is six hours, 6 * 3,600,000 = 21,600,000 ms; the expiry test counts on this
        // when it moves seven hours on.
        task->timerTask = TimerTask(type, score, 6 * 3'600'000LL);
        task->prizes = {{"crystal:2", 1}};
        DailyTimerTaskStatus status;
        status.savedDailyTimerTask = task;
        // The goal's time starts at the moment of this call, so a clock shift meant to come before
        // the goal must be made first.
        status.savedTimeForDailyTimerTask = BackendTime::BackendNow();
        status.startingProgress = snapshot;
        // Replaces the whole stored status, so nothing from an earlier goal survives and a loop
        // can call this once per case.
        record().mergeData->dailyTimerTaskStatus = std::make_shared<RawJsonRecord>(status.toJSON());
    }
    void hours(std::int64_t count) { loop.clock->shiftWallClockMs(count * 3'600'000); }
    // Moves the device clock on to the next local noon (the fixture's zone is UTC).
    void toNoon() {
        const std::int64_t now = loop.clock->utcNowMs();
        // The remainder in C++ keeps the sign of the dividend, so a day is added before the last
        // remainder is taken. At 15:00 the inner value is -3 h, which becomes 21 h; at 09:00 it is
        // 3 h, raised to 27 h and cut back to 3 h; at noon the shift is zero.
        loop.clock->shiftWallClockMs(((12 * 3'600'000 - now % test::kDayMs) + test::kDayMs) % test::kDayMs);
    }
};

TEST_F(DailyTimerTasksControllerTest, ANewGoalIsOneOfTheTableWithACrystalAndTheCountersSnapshot) {
    // Each counter is 40 plus the number of the goal type that reads it, so one formula below
    // checks the snapshot without a branch on the type drawn. They are set before the first
    // request because the snapshot is taken when the goal is handed out.
    services.info->mergedItems = 40;
    services.info->producedItems = 41;
    services.info->energySpent = 43;
    auto timer = start();
    const DailyTimerTaskPtr task = timer->getActiveDailyTimerTask();
    ASSERT_TRUE(task && task->timerTask);
    EXPECT_EQ(task->taskId(), "timer.task.6");
    EXPECT_EQ(task->getTaskPopUpPriority(1.0f), 45);
    EXPECT_TRUE(task->mergeItems().empty());
    EXPECT_EQ(task->prizeItems(), (std::vector<MergeItemQuantity>{{"crystal:2", 1}}));
    const auto& goals = TasksForDailyTimerTasks::listOfAllTasks();
    // The test does not know which goal is drawn, so it checks only that the goal is one of the
    // table's.
    EXPECT_NE(std::find(goals.begin(), goals.end(), *task->timerTask), goals.end());
    const DailyTimerTaskStatus status = stored();
    EXPECT_FALSE(status.isTaskDone);
    EXPECT_EQ(status.startingProgress, 40 + static_cast<std::int32_t>(task->timerTask->type));
    EXPECT_EQ(services.unlocked, std::vector<std::string>{"timer.task.6 DailyTimerTask"});
    EXPECT_EQ(timer->getTimerTaskEndTime(), status.savedTimeForDailyTimerTask + task->timerTask->taskDuration);

    const DailyTimerTaskPtr again = timer->getActiveDailyTimerTask();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJSON().ToString(), task->toJSON().ToString()) << "the second request keeps goal and snapshot";
    EXPECT_EQ(stored().startingProgress, status.startingProgress);
}

// Progress is the counter minus the snapshot, held between 0 and the goal of 300. So 130 - 10
// gives 120, 900 - 10 = 890 is cut to 300, and 0 - 50 = -50 is raised to 0. A task can be finished
// only once the progress reaches 300.
TEST_F(DailyTimerTasksControllerTest, ProgressIsTheCountersGrowthBetweenZeroAndTheGoal) {
    const struct {
        DailyTimerTasksType type;
        std::int32_t snapshot;
        std::int32_t counter;
        std::int32_t progress;
        bool canFinish;
    } cases[] = {
        {DailyTimerTasksType::MergeItem, 10, 130, 120, false},
        {DailyTimerTasksType::MergeItem, 10, 310, 300, true},
        {DailyTimerTasksType::MergeItem, 10, 900, 300, true},  // capped at the goal
        {DailyTimerTasksType::CraftItem, 50, 0, 0, false},     // counters start over in a new run
        {DailyTimerTasksType::SpendEnergy, 5, 3, 0, false},
        {DailyTimerTasksType::FinishTask, 9, 25, 16, false},  // the main world's map tasks
    };
    auto timer = start();
    for (const auto& c : cases) {
        storeGoal(c.type, 300, c.snapshot);
        services.info = AccumulatedUserInfo();
        // Only the counter under test gets the case's value. Where growth is expected, reading a
        // different counter would therefore give another progress.
        services.info->mergedItems = c.type == DailyTimerTasksType::MergeItem ? c.counter : 0;
        services.info->producedItems = c.type == DailyTimerTasksType::CraftItem ? c.counter : 0;
        services.info->energySpent = c.type == DailyTimerTasksType::SpendEnergy ? c.counter : 0;
        services.doneMapTasks = c.type == DailyTimerTasksType::FinishTask ? c.counter : 9;
        EXPECT_EQ(timer->getCurrentTimerTaskProgress(), c.progress) << static_cast<int>(c.type) << " " << c.counter;
        const DailyTimerTaskPtr task = timer->dailyTimerTaskStatus().savedDailyTimerTask;
        EXPECT_EQ(timer->canFinishTask(*task), c.canFinish);
        // The board tasks controller is bound to the same world, so this also checks that the
        // world's answer agrees with that of the timer controller.
        EXPECT_EQ(world->canFinishTask(*task), c.canFinish);
    }
}

TEST_F(DailyTimerTasksControllerTest, WithoutCountersNoGoalIsHandedOutAndProgressReadsZero) {
    services.info.reset();
    auto timer = start();
    EXPECT_FALSE(timer->getActiveDailyTimerTask());
    EXPECT_FALSE(stored().savedDailyTimerTask);
    // Map tasks are reported apart from the accumulated counters, and 50 - 0 would be a growth of
    // 50. Progress still has to read zero while those counters are missing.
    storeGoal(DailyTimerTasksType::FinishTask, 300, 0);
    services.doneMapTasks = 50;
    EXPECT_EQ(timer->getCurrentTimerTaskProgress(), 0);
}

TEST_F(DailyTimerTasksControllerTest, CollectingPutsTheCrystalOnTheBoardAndEndsTheDay) {
    auto timer = start();
    storeGoal(DailyTimerTasksType::MergeItem, 300, 0);
    // With a snapshot of 0 this is exactly the goal, the smallest count that can be collected.
    services.info->mergedItems = 300;
    const DailyTimerTaskPtr task = timer->getActiveDailyTimerTask();
    ASSERT_TRUE(task);
    world->finishTask(task);
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()), std::vector<std::string>{"crystal:2"});
    EXPECT_TRUE(stored().isTaskDone);
    EXPECT_TRUE(timer->isExtraTaskDone());
    EXPECT_EQ(timer->getDoneTasks(TaskType::DailyTimerTask), 1);
    EXPECT_EQ(timer->getDoneTasks(TaskType::DailyTask), 0);
    EXPECT_TRUE(timer->isFinishedTaskForToday());
    EXPECT_FALSE(timer->getActiveDailyTimerTask());
    // storeGoal() writes the record directly and queues no action, so it adds nothing to this
    // count.
    EXPECT_EQ(queuedOf("merge.dailytimertask.save").size(), 1u);
}

TEST_F(DailyTimerTasksControllerTest, AGoalWhoseTimeRanOutIsMarkedDoneAndNothingIsOfferedUntilTomorrow) {
    // Starting at noon keeps the two limits apart: seven hours later it is 19:00, past the
    // six-hour goal but still the same day. A start in the evening would cross midnight and test
    // the day change instead.
    toNoon();
    auto timer = start();
    storeGoal(DailyTimerTasksType::MergeItem, 300, 0);
    ASSERT_TRUE(timer->getActiveDailyTimerTask());
    hours(7);
    EXPECT_TRUE(timer->isFinishedTaskForToday());
    EXPECT_FALSE(timer->getActiveDailyTimerTask());
    EXPECT_TRUE(stored().isTaskDone) << "marked done when next asked";
    EXPECT_TRUE(stored().savedDailyTimerTask) << "the goal stays until the day changes";
    EXPECT_FALSE(timer->getActiveDailyTimerTask());

    hours(24);
    timer->tryToChangeDayForDailyTimerTask();
    EXPECT_FALSE(stored().savedDailyTimerTask) << "the day check cleared it";
    EXPECT_EQ(stored().startingProgress, 0);
    const DailyTimerTaskPtr fresh = timer->getActiveDailyTimerTask();
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(stored().isTaskDone);
}

TEST_F(DailyTimerTasksControllerTest, InvalidServerTimeDecidesNothingAndLeavesTheStatusUntouched) {
    auto timer = start();
    storeGoal(DailyTimerTasksType::MergeItem, 300, 0);
    hours(30);  // the goal's time ran out and its day is over
    const std::string before = storedPart(&MergePlayer::dailyTimerTaskStatus).ToString();
    // The number of queued saves is kept too, because saving an unchanged status would not show in
    // the text comparison.
    const std::size_t savesBefore = queuedOf("merge.dailytimertask.save").size();
    BackendTimeManager::Instance()->setTimeValidity(false);

    // Each of these meets a goal that is both expired and from an earlier day, so with valid time
    // there would be something to decide. Making a new controller is in the list because
    // construction must not touch the status either.
    const struct {
        const char* what;
        std::function<void()> act;
    } operations[] = {
        {"active task", [&] { EXPECT_FALSE(timer->getActiveDailyTimerTask()); }},
        {"finished", [&] { EXPECT_FALSE(timer->isFinishedTaskForToday()); }},
        {"end time", [&] { EXPECT_FALSE(timer->getTimerTaskEndTime().isTimeSet()); }},
        {"day check", [&] { timer->tryToChangeDayForDailyTimerTask(); }},
        {"new controller", [&] { std::make_shared<DailyTimerTasksController>(); }},
    };
    for (const auto& operation : operations) {
        operation.act();
        EXPECT_EQ(storedPart(&MergePlayer::dailyTimerTaskStatus).ToString(), before) << operation.what;
    }
    EXPECT_EQ(queuedOf("merge.dailytimertask.save").size(), savesBefore);
    // The time manager is shared by the whole process, so validity has to be restored for the
    // tests that follow. The operations use EXPECT and not ASSERT, so a failed check still reaches
    // this line.
    BackendTimeManager::Instance()->setTimeValidity(true);
}

// The last two rows are the fallback: a type outside the named ones and a task without a timer
// goal both read "Spend energy".
TEST_F(DailyTimerTasksControllerTest, TheGoalsNameFollowsItsMeasure) {
    const struct {
        std::optional<DailyTimerTasksType> type;
        const char* name;
    } cases[] = {
        {DailyTimerTasksType::MergeItem, "Merge items"},       {DailyTimerTasksType::CraftItem, "Craft items"},
        {DailyTimerTasksType::FinishTask, "Finish tasks"},     {DailyTimerTasksType::SpendEnergy, "Spend energy"},
        {static_cast<DailyTimerTasksType>(9), "Spend energy"}, {std::nullopt, "Spend energy"}};
    for (const auto& c : cases) {
        DailyTimerTask task;
        if (c.type) task.timerTask = TimerTask(*c.type, 1, 1);
        EXPECT_EQ(DailyTimerTasksController::getDailyTimerTaskName(task), c.name);
    }
}

}  // namespace
}  // namespace bw
