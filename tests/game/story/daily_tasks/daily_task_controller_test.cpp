/*
 * Drives DailyTaskController through a test world: who gets a delivery, how it is stored,
 * finished, and started over on a new day. Tests set the player's state through the fixture's
 * services, ask the controller for its active delivery, and then read back the stored status to
 * see that memory and record agree. Finishing goes through the world, with the needed item put on
 * the board first. The order matters in several tests, because asking for the active delivery is
 * what creates and saves it.
 */
#include <gtest/gtest.h>

#include "game/story/daily_tasks/daily_task.h"
#include "game/story/daily_tasks/daily_tasks_fixture.h"

namespace bw {
namespace {

using test::contentOf;

class DailyTaskControllerTest : public test::DailyTasksFixture {
protected:
    // The controller is handed to the world and also returned, so a test can question it directly
    // while the world uses it too.
    std::shared_ptr<DailyTaskController> start(const test::BoardContents& contents = {}) {
        auto daily = std::make_shared<DailyTaskController>();
        startWorld(contents, {daily});
        return daily;
    }
    // Parses the status from the stored part on each call, so a test sees what was saved at that
    // moment and not what the controller holds in memory.
    DailyTasksStatus stored() { return JSONObject::read<DailyTasksStatus>(storedPart(&MergePlayer::dailyTasksStatus)); }
    // Finishes the active delivery with its item put on the board first.
    void deliver(DailyTaskController& daily) {
        // A failed ASSERT leaves only this helper; the calling test carries on and has to check
        // the outcome itself.
        const DailyTaskPtr task = daily.getActiveDailyTask();
        ASSERT_TRUE(task);
        const MergeItemPtr item = task->mergeItems().at(0).item();
        ASSERT_TRUE(item);
        // Replaces the whole board with one that holds just the needed item. Without this step
        // canFinishTask refuses the delivery.
        mainController().setNewTable(boardHolding(item), PendingActionMode::SaveLater);
        ASSERT_TRUE(world->canFinishTask(*task));
        world->finishTask(task);
    }
    // Builds a 7 by 9 board that is empty but for one cell.
    static MergeTable boardHolding(const MergeItemPtr& item) {
        MergeTable board(7, 9);
        board.getCell({3, 3})->content = std::make_shared<MergeCellContent>(item);
        return board;
    }
};

TEST_F(DailyTaskControllerTest, OnlyAPlayerFromTheSecondLaunchWithMoreThanEightMapTasksGetsADelivery) {
    // The pairs around the limits carry the meaning: launch 2 with 8 tasks gets nothing and with 9
    // gets a delivery, while 20 tasks do not make up for launch 1.
    const struct {
        std::int32_t launch;
        std::int32_t doneMapTasks;
        bool offered;
    } cases[] = {{1, 20, false}, {2, 8, false}, {0, 0, false}, {2, 9, true}, {7, 40, true}, {1, 8, false}};
    // One controller serves all rows, so the conditions must be read anew at each question. The
    // last row shows that a delivery offered a moment before disappears again when they no longer
    // hold.
    auto daily = start();
    for (const auto& c : cases) {
        services.launch = c.launch;
        services.doneMapTasks = c.doneMapTasks;
        EXPECT_EQ(daily->getActiveTasks().size(), c.offered ? 1u : 0u) << c.launch << " " << c.doneMapTasks;
        // The pop-up lists map tasks and the delivery together; taking away the map tasks leaves 1
        // or 0.
        EXPECT_EQ(world->getTasksForTaskPopUp().size() - world->activeMapTasks().value()->size(), c.offered ? 1u : 0u);
    }
}

TEST_F(DailyTaskControllerTest, ANewDeliveryIsStoredWithTodaysTimeAndOneItem) {
    auto daily = start();
    const DailyTaskPtr task = daily->getActiveDailyTask();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->taskId(), "daily.task.0");
    ASSERT_EQ(task->mergeItems().size(), 1u);
    EXPECT_EQ(task->mergeItems()[0].amount, 1);
    EXPECT_EQ(task->getTaskPopUpPriority(0.0f), 50);
    const DailyTasksStatus status = stored();
    ASSERT_TRUE(status.savedDailyTask);
    EXPECT_EQ(status.savedDailyTask->toJSON().ToString(), task->toJSON().ToString());
    // Compared by device day, not by exact time, since the clock may move on between saving and
    // checking.
    EXPECT_TRUE(BackendTime::isSameDeviceDay(status.savedTimeForDailyTask, BackendTime::BackendNow()));
    EXPECT_EQ(services.unlocked, std::vector<std::string>{"daily.task.0 DailyTask"});
    EXPECT_EQ(daily->getActiveDailyTask()->toJSON().ToString(), task->toJSON().ToString()) << "asked again: the same";
    EXPECT_EQ(queuedOf("merge.dailytask.save").size(), 1u) << "a newer save replaces the older";
}

TEST_F(DailyTaskControllerTest, TheStoredDeliverySurvivesANewControllerOnTheSameDay) {
    const std::string first = start()->getActiveDailyTask()->toJSON().ToString();
    // A second controller over the same queue and world has to take the delivery from the record.
    // Equal JSON shows that the items and prizes were not drawn again.
    auto again = std::make_shared<DailyTaskController>();
    again->init(queue.localApi.ManagersContext(), *world);
    ASSERT_TRUE(again->getActiveDailyTask());
    EXPECT_EQ(again->getActiveDailyTask()->toJSON().ToString(), first);
}

TEST_F(DailyTaskControllerTest, FinishingTakesTheItemGivesThePrizeAndMovesOn) {
    auto daily = start();
    // Kept before delivering, because afterwards the active delivery is already the next one.
    const DailyTaskPtr task = daily->getActiveDailyTask();
    deliver(*daily);
    EXPECT_EQ(mainController().getItemsAmount(task->mergeItems()[0].mergeItemSerializationId), 0);
    // The prizes arrive in the pending content and not on the board.
    std::vector<std::string> pending = test::itemIds(*mainController().pendingContent().value());
    ASSERT_EQ(pending.size(), task->prizeItems().size());
    EXPECT_EQ(pending[0], task->prizeItems()[0].mergeItemSerializationId);
    EXPECT_EQ(daily->getCurrentDailyTaskIndex(), 1);
    EXPECT_TRUE(daily->isExtraTaskDone());
    const DailyTasksStatus status = stored();
    EXPECT_EQ(status.currentDailyTaskIndex, 1);
    ASSERT_TRUE(status.savedDailyTask);
    EXPECT_EQ(status.savedDailyTask->dailyTaskId, 1) << "the next delivery is made at once";
}

TEST_F(DailyTaskControllerTest, AfterFiveTheDayIsOverUntilTheNextDeviceDay) {
    auto daily = start();
    // Five rounds finish indexes 0 to 4 and leave the index at 5, where no further delivery is
    // made.
    for (int i = 0; i < 5; ++i) deliver(*daily);
    EXPECT_FALSE(daily->getActiveDailyTask());
    EXPECT_TRUE(daily->isFinishedTaskForToday());
    EXPECT_TRUE(daily->isWaitingForNextDay());
    EXPECT_EQ(daily->getDoneTasks(TaskType::DailyTask), 5);
    // The count is per kind of task, so finished deliveries do not show up as main tasks.
    EXPECT_EQ(daily->getDoneTasks(TaskType::MainTask), 0);
    EXPECT_EQ(stored().currentDailyTaskIndex, 5);
    EXPECT_FALSE(stored().savedDailyTask);
    EXPECT_FALSE(daily->tryToChangeDayForDailyTask()) << "same day: nothing changes";

    nextDay();
    EXPECT_TRUE(daily->tryToChangeDayForDailyTask());
    EXPECT_EQ(stored().currentDailyTaskIndex, 0);
    EXPECT_EQ(daily->getCurrentDailyTaskIndex(), 0);
    // The first finished delivery of a day sets this flag, and the change of day clears it along
    // with the index.
    EXPECT_FALSE(daily->isExtraTaskDone());
    ASSERT_TRUE(daily->getActiveDailyTask());
    EXPECT_EQ(daily->getActiveDailyTask()->dailyTaskId, 0);
}

TEST_F(DailyTaskControllerTest, ANewControllerOnANewDayStartsTheDayOver) {
    auto daily = start();
    deliver(*daily);
    deliver(*daily);
    nextDay();
    auto tomorrow = std::make_shared<DailyTaskController>();
    // Two deliveries left the index at 2. No init is called on this controller, yet creating it
    // and asking for the index is enough to reset the stored status too.
    EXPECT_EQ(tomorrow->getCurrentDailyTaskIndex(), 0);
    EXPECT_EQ(stored().currentDailyTaskIndex, 0);
    // The reset clears the old delivery without making a new one; that waits until the active
    // delivery is asked for.
    EXPECT_FALSE(stored().savedDailyTask);
}

TEST_F(DailyTaskControllerTest, CannotFinishWithoutTheItemOrForAnotherKind) {
    auto daily = start();
    const DailyTaskPtr task = daily->getActiveDailyTask();
    ASSERT_TRUE(task);
    // The board starts without the item, so both the controller and the world refuse.
    EXPECT_FALSE(daily->canFinishTask(*task));
    EXPECT_FALSE(world->canFinishTask(*task));
    const auto other = std::make_shared<DailyTask>(0, task->mergeItems(), task->prizeItems());
    // Only the board changes between the refusals above and the acceptance below.
    mainController().setNewTable(boardHolding(task->mergeItems()[0].item()), PendingActionMode::SaveLater);
    EXPECT_TRUE(daily->canFinishTask(*other)) << "the stored delivery's items decide";
}

TEST_F(DailyTaskControllerTest, DeveloperOperationsSkipToTheNextAndStartTheDayOver) {
    auto daily = start();
    // The result is not needed; the call makes delivery 0, so that there is one to skip.
    daily->getActiveDailyTask();
    // Moves on without an item on the board, and at once stores the delivery for index 1.
    daily->switchToNextDailyTaskForGameTest();
    EXPECT_EQ(daily->getCurrentDailyTaskIndex(), 1);
    EXPECT_EQ(stored().currentDailyTaskIndex, 1);
    ASSERT_TRUE(stored().savedDailyTask);
    EXPECT_EQ(stored().savedDailyTask->dailyTaskId, 1);
    daily->resetDailyTaskForGameTest();
    EXPECT_EQ(daily->getCurrentDailyTaskIndex(), 0);
    EXPECT_EQ(stored().currentDailyTaskIndex, 0);
}

TEST_F(DailyTaskControllerTest, AnIndexWhoseCandidatesAllLeftTheCatalogueOffersNothingAndLogs) {
    // A catalogue with none of index 0's candidates.
    class NoCandidates final : public IMergeItemsCatalogue {
    public:
        // Null from the lookups stands for an item the catalogue does not know, so each candidate
        // in the table drops out.
        MergeItemGroupPtr getGroup(std::string_view) const override { return nullptr; }
        MergeItemPtr getItem(std::string_view, std::int32_t) const override { return nullptr; }
        MergeItemPtr getItemBySerializationId(std::string_view) const override { return nullptr; }
        std::vector<MergeItemPtr> getAllItems() const override { return {}; }
    } empty;
    // Done before the world starts, so the first delivery is already looked for among no
    // candidates.
    TaskItemsForDailyTask::Instance().init(empty);
    auto daily = start();
    EXPECT_FALSE(daily->getActiveDailyTask());
    EXPECT_TRUE(daily->getActiveTasks().empty());
    // A failed pick must not leave a half-made delivery in the record.
    EXPECT_FALSE(stored().savedDailyTask);
    EXPECT_TRUE(log.contains("[TaskItemsForDailyTask] No item left for daily task 0"));
}

}  // namespace
}  // namespace bw
