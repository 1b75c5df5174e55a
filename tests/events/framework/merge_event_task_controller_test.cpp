/*
 * Checks how an event's task controller turns a status into pop-up tasks, a set of required item
 * ids and a count of tasks ready to finish. The controller sits on the main board's controller, so
 * replacing the board's table changes the ready count without a new status. Finishing a task
 * passes through a finisher that merely records the id here. A separate fixture covers the names,
 * priority and prizes that a task derives from its record and its event.
 */
#include <gtest/gtest.h>

#include "events/framework/screens/merge_event_task_controller.h"
#include "events/framework/test_board_event.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_tables_manager.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// Leaves the status and the board untouched, so whatever else a test sees after finishing comes
// from the controller.
class RecordingFinisher : public ITaskFinisher {
public:
    void finishTask(const ITask& task) override { finished.push_back(task.taskId()); }
    std::vector<std::string> finished;
};

// An event's task controller over the main board of a fresh record.
class MergeEventTaskControllerTest : public test::TablesFixture {
protected:
    // The managers are started first because the board is fetched from MergeTablesManager, and the
    // controller is built on that board.
    MergeEventTaskControllerTest() {
        startManagers();
        board = MergeTablesManager::Instance().getMainTableController();
        controller =
            std::make_unique<MergeEventTaskController>(event, board, finisher, queue.localApi.ManagersContext());
    }
    // This body runs before the members are destroyed, so subscriptions made under the managers'
    // context are gone by the time the controller and the event are.
    ~MergeEventTaskControllerTest() override { queue.localApi.ManagersContext().unsubscribeAll(); }

    // Makes one task per inner list and uses the position as its id, so the first list becomes
    // task 0 and later shows up as "event.task.0".
    static MergeEventStatusPtr statusWith(std::vector<std::vector<MergeItemQuantity>> asked) {
        auto status = std::make_shared<MergeEventStatus>();
        status->eventId = "a";
        for (std::size_t i = 0; i < asked.size(); ++i) {
            MergeEventTaskInfo task;
            task.taskId = static_cast<std::int32_t>(i);
            task.mergeItems = asked[i];
            status->tasks.push_back(task);
        }
        return status;
    }
    static MergeCellContentPtr contentOf(const std::string& id) {
        return std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItemBySerializationId(id));
    }
    // Replaces the whole table instead of editing it: anything an earlier call placed and this one
    // does not name is gone.
    void saveBoard(const std::vector<std::pair<Point, std::string>>& items, const std::vector<std::string>& inventory) {
        MergeTable table(7, 9);
        table.inventoryCapacity = 3;
        for (const auto& [point, id] : items) table.getCell(point)->content = contentOf(id);
        for (const std::string& id : inventory) table.inventory.push_back(contentOf(id));
        mainController().setNewTable(table, PendingActionMode::SaveLater);
    }

    std::vector<std::string> journal;
    // Keeps a reference to the journal, so the journal is declared above it. The controller comes
    // last in the class and is therefore destroyed before the event, the finisher and the board
    // pointer it was given.
    test::TestBoardEvent event{"a", MergeEventType::TravelWorld, 3'600'000, journal};
    RecordingFinisher finisher;
    MergeTableControllerPtr board;
    std::unique_ptr<MergeEventTaskController> controller;
};

TEST_F(MergeEventTaskControllerTest, AStatusWithoutTasksListsNothingAndIsNeverAllDone) {
    controller->onStatusUpdate(statusWith({}));
    EXPECT_TRUE(controller->requiredForTasks().value().empty());
    EXPECT_EQ(controller->readyToFinishMapTasks().value(), 0);
    EXPECT_EQ(controller->getRemainingMapTasks(), 0);
    EXPECT_TRUE(controller->getTasksForTaskPopUp().empty());
    // Zero remaining tasks is not enough to count as done: an empty list must stay distinct from a
    // list whose tasks are all finished.
    EXPECT_FALSE(controller->isAllTasksDone());
    EXPECT_EQ(controller->controllerId(), "a");
}

TEST_F(MergeEventTaskControllerTest, TheReadyCountFollowsTheBoardAndItsInventory) {
    saveBoard({{{2, 3}, "tool:1"}}, {"paint:0"});
    controller->onStatusUpdate(statusWith({{{"tool:1", 1}}, {{"paint:0", 1}}, {{"tool:1", 2}}}));
    // tool:1 is asked for by two tasks but appears once, since the ids form a set.
    EXPECT_EQ(controller->requiredForTasks().value(), (std::set<std::string>{"paint:0", "tool:1"}));
    // The board itself is asked whether inventory items count, so the test holds either way:
    // expected is 2 if they do and 1 if not. The third task wants two of tool:1 where only one
    // exists, so it is left out.
    const int expected =
        (board->isEnoughItems({{"tool:1", 1}}) ? 1 : 0) + (board->isEnoughItems({{"paint:0", 1}}) ? 1 : 0);
    EXPECT_EQ(controller->readyToFinishMapTasks().value(), expected) << "as the board counts its inventory";
    EXPECT_GE(expected, 1);

    // Dropping tool:1 and keeping paint:0 takes exactly one task off the count, from 2 to 1 or
    // from 1 to 0, with no second status update.
    saveBoard({}, {"paint:0"});
    EXPECT_EQ(controller->readyToFinishMapTasks().value(), expected - 1) << "the board's change counts at once";
}

TEST_F(MergeEventTaskControllerTest, FinishingHandsTheTaskToTheEventThenTellsTheChange) {
    controller->onStatusUpdate(statusWith({{{"tool:1", 1}}}));
    int changes = 0;
    // Subscribed after the status update, so the single change counted belongs to finishTask().
    controller->onTasksChanged().subscribe(&queue.localApi.ManagersContext(), [&] { ++changes; });
    controller->finishTask(controller->getTasksForTaskPopUp().front());
    EXPECT_EQ(finisher.finished, std::vector<std::string>{"event.task.0"});
    EXPECT_EQ(changes, 1);
}

// Prizes are read through the item catalogue the tables fixture installs.
class MergeEventTaskTest : public test::TablesFixture {};

TEST_F(MergeEventTaskTest, NamesAndPrioritiesFollowItsRecordAndEvent) {
    MergeEventTaskInfo info;
    info.taskId = 4;
    info.taskSequenceId = 2;
    info.prizeItems = {{"coins:0", 2}};
    const MergeEventTask task(info, "travel-world", MergeEventType::TravelWorld);
    EXPECT_EQ(task.taskId(), "event.task.4");
    EXPECT_EQ(task.analyticsName(), "event.task.4-Event-TravelWorld-travel-world");
    EXPECT_EQ(task.analyticsType(), "event-travel-world");
    // The id joins the event id, the task id 4 and the sequence id 2, in that order.
    EXPECT_EQ(task.analyticsInternalId(), "ev.travel-world.4.2");
    EXPECT_EQ(task.getTaskPopUpPriority(0.0f), 9);
    // A value just above zero is already enough to lift the priority from 9 to 10.
    EXPECT_EQ(task.getTaskPopUpPriority(0.01f), 10);
    EXPECT_EQ(task.getPrizes().size(), 2u) << "one shown entry per unit";
    TaskListTemplates templates;
    templates.taskPopUpOneRowTemplate = "row";
    EXPECT_EQ(task.getTaskTemplate(templates), "row");
}

}  // namespace
}  // namespace bw
