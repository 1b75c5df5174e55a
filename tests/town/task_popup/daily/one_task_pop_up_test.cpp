/*
 * Opens the pop-up for a single task and checks how it presents required items and prizes, and
 * what a click on Do leads to. The required amount comes from the board, so a test puts the item
 * there before opening the pop-up. Finishing runs over several engine steps and shows in the daily
 * controller's index, which the tests watch as the outcome.
 */
#include <gtest/gtest.h>

#include "board_scene/item_info/merge_item_viewers.h"
#include "game/story/daily_tasks/daily_tasks_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/widgets/candy_button.h"
#include "town/task_popup/daily/main_world_scene.h"
#include "town/task_popup/one_task_pop_up.h"

namespace bw {
namespace {

// The single-task pop-up over the main world with daily deliveries.
class OneTaskPopUpTest : public test::DailyTasksFixture {
protected:
    OneTaskPopUpTest() {
        TaskManager::relogin();
        // The task model that Do hands the task to.
        TaskManager::Instance();
        startWorld({}, {daily});
        scene.controller = world.get();
    }
    ~OneTaskPopUpTest() override { TaskManager::relogin(); }

    // One step is enough here, unlike the list pop-up with its rows that arrive in turn.
    OneTaskPopUp& open(const ITaskPtr& task) {
        OneTaskPopUp& popUp = OneTaskPopUp::buildLayout(*engine::GameObject::create("OneTaskPopUp"));
        popUp.init(scene, task);
        loop.step();
        return popUp;
    }
    // Replaces the whole board with one that has a single filled cell, so exactly one of the item
    // is held afterwards. The task must ask for at least one item, otherwise at(0) throws.
    void holdItemFor(const ITask& task) {
        MergeTable board(7, 9);
        board.getCell({3, 3})->content = std::make_shared<MergeCellContent>(task.mergeItems().at(0).item());
        mainController().setNewTable(board, PendingActionMode::SaveLater);
    }

    std::shared_ptr<DailyTaskController> daily = std::make_shared<DailyTaskController>();
    test::MainWorldScene scene;
};

TEST_F(OneTaskPopUpTest, ItShowsWhatTheBoardHoldsOfTheRequiredItemAndDoFinishesTheTask) {
    const DailyTaskPtr task = daily->getActiveDailyTask();
    ASSERT_TRUE(task);
    OneTaskPopUp& empty = open(task);
    EXPECT_EQ(empty.taskNameLabel->text(), "Daily task");
    EXPECT_TRUE(empty.requirementsRow->activeSelf());
    EXPECT_EQ(empty.requirementViewers[0]->quantityLabel->text(), "0/1");
    // The viewers are fixed slots, and a slot beyond the number of required items is switched off.
    EXPECT_FALSE(empty.requirementViewers[1]->gameObject().activeSelf()) << "one item asked for";
    empty.onDoClick();
    // The steps give a wrongly started finish time to show itself before the two checks that
    // nothing happened.
    loop.step(120);
    EXPECT_FALSE(empty.hideStarted()) << "it cannot be finished: it stays";
    EXPECT_EQ(daily->getCurrentDailyTaskIndex(), 0);
    // The first pop-up is removed before the board changes, so only the second one is open when
    // the item is there.
    engine::destroy(&empty.gameObject());

    holdItemFor(*task);
    OneTaskPopUp& popUp = open(task);
    EXPECT_EQ(popUp.requirementViewers[0]->quantityLabel->text(), "1/1");
    popUp.onDoClick();
    // Waits for the index to move instead of a fixed number of steps. The last check then shows
    // that the one item was taken from the board.
    ASSERT_TRUE(loop.stepUntil([&] { return daily->getCurrentDailyTaskIndex() == 1; }));
    EXPECT_TRUE(popUp.hideStarted());
    EXPECT_EQ(mainController().getItemsAmount(task->mergeItems()[0].mergeItemSerializationId), 0);
}

TEST_F(OneTaskPopUpTest, ATaskThatAsksForNoItemShowsNoRequirement) {
    // Built by hand, outside any controller, because the pop-up needs just the task itself. It
    // names no merge item and a single prize, so the requirements row is off and only the first
    // prize slot is on.
    auto goal = std::make_shared<DailyTimerTask>();
    goal->timerTaskId = DailyTimerTasksController::DAILY_TIMER_TASK_ID;
    goal->timerTask = TimerTask(DailyTimerTasksType::MergeItem, 300, 1000);
    goal->prizes = {{"crystal:2", 1}};
    OneTaskPopUp& popUp = open(goal);
    EXPECT_FALSE(popUp.requirementsRow->activeSelf());
    EXPECT_TRUE(popUp.prizeViewers[0]->gameObject().activeSelf());
    EXPECT_FALSE(popUp.prizeViewers[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace bw
