/*
 * Runs daily deliveries and the daily timed goal against a local game server, from finishing a
 * task to the record the server keeps. The task manager builds both controllers from a static list
 * of factories when it starts, and they read the player's launches, progress and counters through
 * an installed service. A test logs in, starts the managers, finishes a task through the world
 * controller and calls deliver before it reads the server's copy. After a restart, the earlier
 * world reference must be replaced by the one startManagers returns.
 */
#include <gtest/gtest.h>

#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/story/daily_tasks/daily_task.h"
#include "game/story/daily_tasks/daily_task_controller.h"
#include "game/story/daily_tasks/daily_task_services.h"
#include "game/story/daily_tasks/daily_timer_task.h"
#include "game/story/daily_tasks/daily_timer_tasks_controller.h"
#include "game/story/daily_tasks/task_items_for_daily_task.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// An eligible player: second launch, nine map tasks done, counters the test moves.
class EligiblePlayer final : public IDailyTaskServices {
public:
    std::int32_t launchOnTheDevice() const override { return 2; }
    std::int32_t mainWorldDoneMapTasks() const override { return 9; }
    const AccumulatedUserInfo* accumulatedUserInfo() const override { return &info; }
    // Unlock logging plays no part in these tests, so the call does nothing.
    void logTaskUnlock(const ITask&, const InGameEventInfo&) override {}
    // Handed out by address, so a counter changed by a test is seen at the next read without
    // another install.
    AccumulatedUserInfo info;
};

// A local game server and a logged-in client whose main world has daily deliveries and the daily timed goal,
// registered through the task manager's start-up list.
class GameServerDailyTasksTest : public ::testing::Test {
protected:
    // The services and the factories are in place before any manager starts, since starting is
    // what builds the controllers. Factories rather than finished objects let each restart get new
    // controllers.
    GameServerDailyTasksTest() {
        ItemsList::Instance();
        dropManagers();
        DailyTaskServices::install(&player);
        TaskManager::mainWorldExtras() = {[] { return std::make_shared<DailyTaskController>(); },
                                          [] { return std::make_shared<DailyTimerTasksController>(); }};
    }
    // The factory list and the installed service are static and outlive the fixture. The service
    // points at the player member, so it is taken out before that member is destroyed.
    ~GameServerDailyTasksTest() override {
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
        TaskManager::mainWorldExtras().clear();
        DailyTaskServices::install(nullptr);
    }

    static void dropManagers() {
        TaskManager::relogin();
        ExperienceManager::relogin();
        CoinsManager::relogin();
        TaskItemsForDailyTask::relogin();
    }
    WorldTaskController& startManagers() {
        boards.startManagers();
        // The delivery items are initialised before the task manager, whose start builds the daily
        // controllers.
        TaskItemsForDailyTask::Instance().init();
        loop.run(TaskManager::Instance().init());
        return *TaskManager::Instance().mainTasks();
    }
    // Stops before starting the managers, so the caller decides when they start and takes the new
    // world reference. The player is loaded from the server, so only delivered progress comes
    // back.
    void restart() {
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        loop.run(client.api.updatePlayerFromBackend(8));
    }
    // Returns the first listed task of the given type, or null when there is none. The tests use
    // the null result to show that a collected goal has left the list.
    template <class T>
    ITaskPtr listed(WorldTaskController& world) {
        for (const ITaskPtr& task : world.getTasksForTaskPopUp()) {
            if (std::dynamic_pointer_cast<const T>(task)) return task;
        }
        return nullptr;
    }
    // Puts the delivery's item on the main board.
    void holdItemFor(const ITask& task) {
        // Replaces the whole main board with one that holds a single item, the first one the task
        // asks for. A task that wants more than that would not become finishable.
        MergeTable board(7, 9);
        board.getCell({3, 3})->content = std::make_shared<MergeCellContent>(task.mergeItems().at(0).item());
        boards.mainController().setNewTable(board, PendingActionMode::SaveLater);
    }
    std::string playerId() { return client.queue.api.currentPlayer()->fullId.value_or(""); }
    // Must run before the server's record is read, since until then the changes may still be
    // waiting in the client's queue.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    // The member pointer picks which part of the stored player to read. An unknown player or an
    // absent part gives an empty object, so the checks on its fields fail instead of a null being
    // followed.
    JSONObject serverPart(RawPart MergePlayer::*part) {
        const auto stored = server.storedPlayer(playerId());
        return stored && stored->mergeData.get()->*part ? (stored->mergeData.get()->*part)->json() : JSONObject();
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope boards{client.queue};
    EligiblePlayer player;
};

// Covers three starts: the first finishes task 0, the second on the same day must bring back task
// 1, and the third, a day later, must begin at task 0 again.
TEST_F(GameServerDailyTasksTest, ADeliveryReachesTheServerSurvivesARestartAndTheNextDayStartsOver) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    WorldTaskController& world = startManagers();
    const ITaskPtr first = listed<DailyTask>(world);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->taskId(), "daily.task.0");
    holdItemFor(*first);
    ASSERT_TRUE(world.canFinishTask(*first));
    TaskManager::Instance().finishTask(world, first);
    EXPECT_EQ(boards.mainController().getItemsAmount(first->mergeItems()[0].mergeItemSerializationId), 0);
    // The prizes arrive as pending content rather than on the board, one entry for each prize.
    EXPECT_EQ(test::itemIds(*boards.mainController().pendingContent().value()).size(), first->prizeItems().size());

    deliver();
    const auto stored = JSONObject::read<DailyTasksStatus>(serverPart(&MergePlayer::dailyTasksStatus));
    // Finishing task 0 moves the index to 1 and also saves the next task, so the server already
    // holds what a restart will offer.
    EXPECT_EQ(stored.currentDailyTaskIndex, 1);
    ASSERT_TRUE(stored.savedDailyTask);
    EXPECT_EQ(stored.savedDailyTask->dailyTaskId, 1);
    EXPECT_FALSE(log.contains("unknown action"));

    restart();
    WorldTaskController& again = startManagers();
    const ITaskPtr kept = listed<DailyTask>(again);
    ASSERT_TRUE(kept);
    // Comparing the full JSON and not just the id shows that the saved task was restored, not
    // generated again with other contents.
    EXPECT_EQ(std::dynamic_pointer_cast<const DailyTask>(kept)->toJSON().ToString(),
              stored.savedDailyTask->toJSON().ToString());

    // The clock moves before the restart, so both the login and the controllers' start fall on the
    // next day.
    loop.clock->shiftWallClockMs(kDayMs);
    restart();
    WorldTaskController& tomorrow = startManagers();
    const ITaskPtr fresh = listed<DailyTask>(tomorrow);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->taskId(), "daily.task.0");
    // The return to index 0 is made in the client, so it is delivered before the server is asked.
    deliver();
    EXPECT_EQ(JSONObject::read<DailyTasksStatus>(serverPart(&MergePlayer::dailyTasksStatus)).currentDailyTaskIndex, 0);
}

TEST_F(GameServerDailyTasksTest, ThreeHundredMergesReachTheGoalAndCollectingGivesACrystal) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    WorldTaskController& world = startManagers();
    // A goal of merges, as the table's first entry offers.
    auto goal = std::make_shared<DailyTimerTask>();
    goal->timerTaskId = DailyTimerTasksController::DAILY_TIMER_TASK_ID;
    // The goal is 300 merges within six hours, given in milliseconds: 6 times 3,600,000 is
    // 21,600,000.
    goal->timerTask = TimerTask(DailyTimerTasksType::MergeItem, 300, 6 * 3'600'000LL);
    goal->prizes = {{"crystal:2", 1}};
    DailyTimerTaskStatus status;
    status.savedDailyTimerTask = goal;
    status.savedTimeForDailyTimerTask = BackendTime::BackendNow();
    // Puts the goal into the player's record through a pending action, so the test does not depend
    // on which goal the running controller would have offered.
    ASSERT_TRUE(ApiPendingActions::Instance().addAction(
        MergeRecordSaveAction::ofState(MergeRecordSave::DailyTimerTaskStatus, status.toJSON()),
        PendingActionMode::SaveImmediately));

    const ITaskPtr timed = listed<DailyTimerTask>(world);
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->taskId(), "timer.task.6");
    // One merge short must be refused and exactly 300 accepted, which fixes the limit as at least
    // and not more than.
    player.info.mergedItems = 299;
    EXPECT_FALSE(world.canFinishTask(*timed));
    player.info.mergedItems = 300;
    ASSERT_TRUE(world.canFinishTask(*timed));
    TaskManager::Instance().finishTask(world, timed);
    EXPECT_EQ(test::itemIds(*boards.mainController().pendingContent().value()), std::vector<std::string>{"crystal:2"});
    // Collecting takes the goal off the list at once, with no restart or delivery needed.
    EXPECT_FALSE(listed<DailyTimerTask>(world));

    deliver();
    const auto stored = JSONObject::read<DailyTimerTaskStatus>(serverPart(&MergePlayer::dailyTimerTaskStatus));
    // The finished goal stays in the record, marked as done, instead of being erased.
    EXPECT_TRUE(stored.isTaskDone);
    ASSERT_TRUE(stored.savedDailyTimerTask);
    EXPECT_EQ(stored.savedDailyTimerTask->taskId(), "timer.task.6");
}

}  // namespace
}  // namespace bw
