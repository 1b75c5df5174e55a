/*
 * Exercises TaskManager over the board fixture: what its start builds, how tasks are refused,
 * started and finished, what a later manager reads back, and how holiday decors are priced and
 * drawn. RecordingServices takes the place of reporting, toasts, sounds and scripts and keeps its
 * calls as strings in one ordered list, so a test can compare whole sequences. The manager and the
 * installed services are shared by the whole process, so the fixture resets both around each test.
 * Tests that need the worlds go through startManager, because mainTasks is null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/game_features.h"
#include "game/board/model/fixture_board_task.h"
#include "game/board/tables/task_manager_main_tasks_accessor.h"
#include "game/content/board_tasks/board_tasks_fixture.h"
#include "game/content/tasks/game_story.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/task_manager_services.h"
#include "screens/story/tasks/task_manager.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using TaskIds = std::vector<std::string>;

// Records what the task manager reports, shows and plays; scripts answer as told.
class RecordingServices : public ITaskManagerServices {
public:
    void logStartTask(const ITask& task, const std::optional<InGameEventInfo>&) override {
        calls.push_back("start " + task.taskId());
    }
    void logFinishTask(const ITask& task, const std::optional<InGameEventInfo>&) override {
        calls.push_back("finish " + task.taskId());
        // Runs inside the report, so a test can look at the player's record at that very moment.
        // The check matters because calling an empty std::function throws.
        if (onFinishReport) onFinishReport();
    }
    void logCantFinishTask(const ITask& task, const std::optional<InGameEventInfo>&) override {
        calls.push_back("refused " + task.taskId());
    }
    void showToast(const std::string& text) override { calls.push_back("toast " + text); }
    void playSound(const std::string& sound) override { calls.push_back("sound " + sound); }
    void startTaskAnimation(const IMapTask& task, Done done) override {
        calls.push_back("script " + task.taskId());
        // Answers before returning, so the caller's follow-up has already run by the time a test
        // reads the calls.
        done(scriptPlays);
    }
    void startCustomTaskAnimation(const std::string& taskId, Done done) override {
        calls.push_back("custom " + taskId);
        done(scriptPlays);
    }
    void openTaskPopUp(const IMapTaskPtr&) override {}
    // Paid decors are matched by one id. The initial -1 matches none of the decor ids used here,
    // so nothing counts as paid until a test sets it.
    bool isHolidayDecorPaid(const IMapTask&, std::int32_t serverId) const override { return serverId == paidDecor; }

    std::vector<std::string> calls;
    std::function<void()> onFinishReport;
    bool scriptPlays = false;
    std::int32_t paidDecor = -1;
};

// A board task whose refusal has a message.
class ToastingTask : public test::FixtureBoardTask {
public:
    // The required tool plays no part in the refusal below: ListedTasksController decides by task
    // id alone.
    ToastingTask() : FixtureBoardTask({{"tool:2", 1}}, "toasting") {}
    std::string toastIfCanNotFinishTask() const override { return "Bring the hammer first."; }
};

// A controller without a board that can finish the listed task ids.
class ListedTasksController : public WorldTaskController {
public:
    ListedTasksController() : WorldTaskController("main", "main") {}
    bool canFinishTask(const ITask& task) const override {
        return std::find(finishable.begin(), finishable.end(), task.taskId()) != finishable.end();
    }
    std::vector<std::string> finishable;
};

// Builds a map task from its editor id alone; id 5 yields the task id "world.5". A missing
// paidDecorOrder and an empty one stay distinct, as the holiday cases need both. The prices are
// the same for each task: decor 1001 costs 35 and decor 12 costs 20.
std::shared_ptr<SerTask> mapTask(std::int32_t editorId, std::optional<std::vector<std::int32_t>> paidDecorOrder = {}) {
    JSONObject json;
    json.set("ti", editorId);
    auto task = std::make_shared<SerTask>(JSONObject::read<SerTask>(json));
    task->paidDecorOrder = std::move(paidDecorOrder);
    task->paidDecorPrices = std::vector<SerTask::PricePair>{{1001, 35}, {12, 20}};
    return task;
}

class TaskManagerTest : public test::BoardTasksFixture {
protected:
    TaskManagerTest() {
        // Drops a manager that an earlier test may have left before the new services go in.
        TaskManager::relogin();
        TaskManagerServices::install(&services);
    }
    ~TaskManagerTest() override {
        // The body runs before the members are destroyed, so the pointer to services is withdrawn
        // while the object still exists.
        TaskManagerServices::install(nullptr);
        TaskManager::relogin();
    }
    // Sets the level before anything starts, then starts the board managers, and runs init on the
    // loop until it completes. The result refers to the current instance; after a relogin, ask for
    // it again instead of keeping the old reference.
    TaskManager& startManager(std::int32_t level) {
        atLevel(level);
        boards.startManagers();
        loop.run(TaskManager::Instance().init());
        return TaskManager::Instance();
    }
    // Reads the list afresh through Instance(), so it shows the tasks as they are after a level
    // change or a finished task.
    TaskIds mainBoardTasks() {
        TaskIds ids;
        for (const auto& task : TaskManager::Instance().mainTasks()->activeLevelTasks().value())
            ids.push_back(task->taskId());
        return ids;
    }

    RecordingServices services;
    test::LogCapture log;
};

TEST_F(TaskManagerTest, InitBuildsBothWorldsAndHandsTheMainOneToTheBoard) {
    EXPECT_EQ(TaskManager::Instance().mainTasks(), nullptr);
    TaskManager& manager = startManager(1);
    ASSERT_NE(manager.mainTasks(), nullptr);
    ASSERT_NE(manager.holidayTasks(), nullptr);
    EXPECT_EQ(TaskManagerMainTasksAccessor::installed(), manager.mainTasks());
    EXPECT_EQ(mainBoardTasks(), TaskIds{"task.main.0.0"}) << "the board task chains feed the main world";
    EXPECT_TRUE(manager.holidayTasks()->activeLevelTasks().value().empty());
    EXPECT_EQ(manager.mainTasks()->requiredForTasks().value(), std::set<std::string>{"tool:2"});

    // Only the level changes here, with no second init: the active list follows it, and level 2
    // adds chains 7 and 15 to chain 0.
    atLevel(2);
    EXPECT_EQ(mainBoardTasks(), (TaskIds{"task.main.0.0", "task.main.7.0", "task.main.15.0"}));

    TaskManager::relogin();
    EXPECT_EQ(TaskManagerMainTasksAccessor::installed(), nullptr) << "a dropped manager leaves the board";
}

TEST_F(TaskManagerTest, TheShownTasksAreCurrentAtOnceAndReadBackByTheNextManager) {
    TaskManager& manager = startManager(1);
    EXPECT_TRUE(manager.getShownTasksState().visibleTasks.empty());
    ShownTasksState shown;
    shown.visibleTasks = {"world.1", "world.2"};
    manager.saveShownTasksState(shown);
    EXPECT_EQ(manager.getShownTasksState(), shown) << "before the write lands";
    // Gives the write frames to land; the manager started below has to read the state from
    // storage, not from the old instance.
    loop.step(3);

    TaskManager::relogin();
    // The managers start a second time within one test, so the subscriptions on their context are
    // released by hand first.
    queue.localApi.ManagersContext().unsubscribeAll();
    EXPECT_EQ(startManager(1).getShownTasksState(), shown);
}

TEST_F(TaskManagerTest, ARefusedTaskToastsAndReportsWhileADoableOneStartsItsActions) {
    // The controller's list starts empty, so the first doTask is refused: the toast comes before
    // the report and the actions never run. Once the id is listed, the same task is reported as
    // started, the sound plays and the actions run once.
    startManager(1);
    ListedTasksController controller;
    const ITaskPtr task = std::make_shared<ToastingTask>();
    int actions = 0;
    TaskManager::Instance().doTask(
        controller, task, [&] { ++actions; }, "task-start");
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(services.calls, (TaskIds{"toast Bring the hammer first.", "refused toasting"}));

    // Emptied so that the second comparison sees the accepted attempt alone.
    services.calls.clear();
    controller.finishable = {"toasting"};
    TaskManager::Instance().doTask(
        controller, task, [&] { ++actions; }, "task-start");
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(services.calls, (TaskIds{"start toasting", "sound task-start"}));
}

TEST_F(TaskManagerTest, ABoardTaskIsReportedBeforeItsChainAdvances) {
    TaskManager& manager = startManager(1);
    std::vector<std::size_t> statesAtReport;
    // The entry may not exist before the first progress, which counts as zero states. Had the
    // chain advanced before the report, this would record 1.
    services.onFinishReport = [&] { statesAtReport.push_back(recordEntry() ? recordEntry()->chainStates.size() : 0); };
    manager.finishTask(*manager.mainTasks(), mainTask(0, 0));
    EXPECT_EQ(services.calls, TaskIds{"finish task.main.0.0"});
    EXPECT_EQ(statesAtReport, std::vector<std::size_t>{0}) << "the record had no progress yet";
    // Chain 0 now stands at state 1, which is why the active task changes from task.main.0.0 to
    // task.main.0.1.
    EXPECT_EQ(recordEntry()->chainStates, (std::vector<PlayerChainState>{{0, 1}}));
    EXPECT_EQ(mainBoardTasks(), TaskIds{"task.main.0.1"});
}

TEST_F(TaskManagerTest, EveryTaskOfTheMainWorldHandedToFinishTaskReachesTheListeners) {
    TaskManager& manager = startManager(1);
    int finished = 0;
    std::vector<std::function<void()>>& listeners = TaskManager::mainWorldTaskFinishedListeners();
    // The listener list is static and outlives the test, while the listener below holds a
    // reference to a local counter. The old list is therefore kept and put back before the counter
    // goes out of scope.
    const std::vector<std::function<void()>> before = listeners;
    listeners = {[&] { ++finished; }};
    manager.finishTask(*manager.mainTasks(), mainTask(0, 0));
    // Counts although scriptPlays is still false, so the listeners do not depend on the script
    // having run.
    manager.finishTask(*manager.mainTasks(), mapTask(5));
    manager.finishTask(*manager.holidayTasks(), mainTask(0, 1));
    listeners = before;
    EXPECT_EQ(finished, 2) << "a board task and a map task of the main world; the holiday world's does not count";
}

TEST_F(TaskManagerTest, AMapTaskIsReportedOnlyWhenItsScriptRanAndItIsDone) {
    TaskManager& manager = startManager(1);
    // The task stays undone in both passes, so the script's call is the only one expected whether
    // it played or not. Each pass logs one "Task done=False", hence the count of 2.
    const auto task = mapTask(5);
    for (const bool plays : {false, true}) {
        services.calls.clear();
        services.scriptPlays = plays;
        manager.finishTask(*manager.mainTasks(), task);
        EXPECT_EQ(services.calls, TaskIds{"script world.5"}) << "played " << plays << ", but the task is not done";
    }
    EXPECT_EQ(log.count("Task done=False"), 2);
    EXPECT_FALSE(log.contains("Task done=True"));
}

TEST_F(TaskManagerTest, ACustomTaskTheStoryLacksAnswersNoAtOnce) {
    startManager(1);
    // With the services set to answer yes, a false result can only come from the manager itself;
    // the empty call list confirms that they were not asked. The optional tells an answer of false
    // from no answer at all.
    services.scriptPlays = true;
    std::optional<bool> played;
    TaskManager::Instance().startCustomTaskAnimation("no-such-task", [&](bool result) { played = result; });
    EXPECT_EQ(played, false);
    EXPECT_TRUE(services.calls.empty());
}

// The table puts the limit between ids 999 and 1000, and one decor at or above it is enough to
// make the whole task a holiday task. A board task is never one, whatever its chain.
TEST_F(TaskManagerTest, HolidayTasksAreKnownByTheirPaidDecorsAndTheDefaultDecorIsFree) {
    const struct {
        const char* name;
        std::optional<std::vector<std::int32_t>> order;
        bool holiday;
    } cases[] = {
        {"no paid decors", std::nullopt, false},
        {"an empty list", std::vector<std::int32_t>{}, false},
        {"ordinary paid decors", std::vector<std::int32_t>{14, 15, 999}, false},
        {"a holiday decor among them", std::vector<std::int32_t>{14, 1000}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(TaskManager::isHolidayTask(*mapTask(3, c.order)), c.holiday) << c.name;
    EXPECT_FALSE(TaskManager::isHolidayTask(*mainTask(0, 0)));

    TaskManager& manager = startManager(1);
    // Decor 10 is in neither the order nor the price list, so it costs 0 and counts as bought in
    // each of the four modes, while 1001 keeps its listed price of 35.
    const auto task = mapTask(3, std::vector<std::int32_t>{1001});
    for (const TaskPricingMode mode : {TaskPricingMode::NoDecor, TaskPricingMode::FirstChoice,
                                       TaskPricingMode::EditExisting, TaskPricingMode::FreeEditExisting}) {
        EXPECT_EQ(manager.getPriceForHolidayServerId(*task, 10, mode), 0);
        EXPECT_TRUE(manager.isPaidHolidayDecorBought(*task, 10, mode));
        EXPECT_EQ(manager.getPriceForHolidayServerId(*task, 1001, mode), 35);
    }
    // The manager is not restarted, so the price must consult the services at the time of the
    // call: once they report 1001 as paid, 35 becomes 0.
    services.paidDecor = 1001;
    EXPECT_EQ(manager.getPriceForHolidayServerId(*task, 1001, TaskPricingMode::FirstChoice), 0);
    EXPECT_EQ(TaskManager::getDecorEditPricingMode(), TaskPricingMode::FreeEditExisting);
}

// The rows fit the creation time divided by 10,000 and truncated, times the editor id plus one,
// kept in 32 bits. For 15'000'000'000'000 and id 1 that is 1,500,000,000 x 2 = 3,000,000,000,
// which wraps to -1,294,967,296. The last row fixes the order of steps: -25,000 truncates to -2
// and then gives -6, while multiplying first would give -7.
TEST_F(TaskManagerTest, TheDecorSeedIsTheCreationTimeTimesTheTaskNumber) {
    const struct {
        std::int64_t createdMs;
        std::int32_t editorId;
        std::int32_t seed;
    } cases[] = {
        {1'700'000'123'456, 0, 170'000'012},
        {1'700'000'123'456, 1, 340'000'024},
        {15'000'000'000'000, 1, -1'294'967'296},
        {30'000'000'000'000, 0, -1'294'967'296},
        {-25'000, 2, -6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskManager::getDecorSeed(c.createdMs, c.editorId), c.seed) << c.createdMs << " x " << c.editorId + 1;
}

TEST_F(TaskManagerTest, TheRandomDecorDependsOnlyOnThePlayerAndTheTask) {
    TaskManager& manager = startManager(1);
    // A fixed creation time makes the draws the same on each run.
    record().created = 1'700'000'123'456;
    const std::vector<std::int32_t> decors = {11, 12, 13, 14, 15};
    const std::int32_t* first = manager.getRandomDecorBySeed(*mapTask(4), decors);
    ASSERT_NE(first, nullptr);
    // Compares addresses, not values: the result points into the list passed in, so both calls
    // must use the same vector and it must outlive the pointer. The two tasks are separate objects
    // with the same id.
    EXPECT_EQ(manager.getRandomDecorBySeed(*mapTask(4), decors), first);
    std::set<std::int32_t> drawn;
    for (std::int32_t id = 0; id < 40; ++id) drawn.insert(*manager.getRandomDecorBySeed(*mapTask(id), decors));
    EXPECT_GT(drawn.size(), 1u) << "other tasks draw other decors";

    // With nothing to draw from, the answer is null and a log line names the task, so callers must
    // check before dereferencing.
    EXPECT_EQ(manager.getRandomDecorBySeed(*mapTask(4), std::vector<std::int32_t>{}), nullptr);
    EXPECT_TRUE(log.contains("no decor to draw for task world.4"));
}

TEST_F(TaskManagerTest, TheFriendsTutorialTaskFollowsTheFeatureSwitch) {
    FeatureSwitches switches;
    switches.friendFeature = false;
    {
        // The inner block ends this override before the next begins, so the two do not nest.
        ScopedFeatureSwitches off(switches);
        EXPECT_EQ(GameStory::TaskId_FriendsTutorial(), -100);
    }
    switches.friendFeature = true;
    ScopedFeatureSwitches on(switches);
    EXPECT_EQ(GameStory::TaskId_FriendsTutorial(), 44);
    EXPECT_EQ(GameStory::FriendTutorial_CompletedTasks, 30);
}

}  // namespace
}  // namespace bw
