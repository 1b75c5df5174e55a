/*
 * Prepares the shared managers and a server queue so that a test can start a board tasks
 * controller at a chosen level and look at what it activates, records and queues. The constructor
 * calls relogin() on the managers before it publishes the record. start() then writes the level
 * into that record, initialises the experience manager and ties the controller to the context and
 * world. activeIds() dereferences that controller, so start() has to come first. The destructor
 * drops subscriptions before it calls relogin() again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "game/content/board_tasks/board_tasks_controller.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/coins_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/tables_fixture.h"
#include "support/frame_loop.h"
#include "support/server/server_fixture.h"

namespace bw::test {

// The game's holders and queue over memory with a fresh record and the board services, the experience manager
// at a chosen level and a main world's controller without a board.
class BoardTasksFixture : public ::testing::Test {
protected:
    BoardTasksFixture() {
        ItemsList::Instance();
        ExperienceManager::relogin();
        CoinsManager::relogin();
        loop.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
    }
    ~BoardTasksFixture() override {
        context.unsubscribeAll();
        queue.localApi.ManagersContext().unsubscribeAll();
        ExperienceManager::relogin();
        CoinsManager::relogin();
    }

    Player& record() { return *queue.api.currentPlayer(); }
    void atLevel(std::int32_t level) {
        record().mergeData->experienceInfo = newRecordPart(PlayerExperience(level, 0).toJSON());
        queue.api.notifyPlayerUpdated();
    }
    // The controller of the package "main" at that level.
    BoardTasksController& start(std::int32_t level, TasksPackagePtr package = TasksList::getPackage(),
                                BoardTasksController::MapTaskDone isMapTaskDone = {}) {
        // The level goes into the record first, so init() on the next line already runs against a
        // record at that level.
        atLevel(level);
        ExperienceManager::Instance().init();
        controller = std::make_shared<BoardTasksController>(std::move(package), std::move(isMapTaskDone));
        controller->init(context, world);
        return *controller;
    }
    std::optional<PlayerBoardTasks> recordEntry() {
        return PlayerBoardTasks::readFromRecord(*record().mergeData, "main");
    }
    std::vector<std::string> activeIds() const {
        std::vector<std::string> ids;
        for (const IBoardTaskPtr& task : controller->activeBoardTasks().value()) ids.push_back(task->taskId());
        return ids;
    }
    const std::vector<PendingActionParcel>& queued() const { return queue.pending.holder()->pending_actions; }
    static ITaskPtr mainTask(std::int32_t chainId, std::int32_t index) {
        return TasksList::getPackage()->findChain(chainId)->getTask(index);
    }

    test::FrameLoop loop;
    test::QueueFixture queue;
    // Needs the queue declared above it, since members are built in declaration order. Destruction
    // runs in reverse, so the fixture's controller pointer is released first and the queue
    // outlives these services.
    BoardServicesScope boards{queue};
    WorldTaskController world{"main", "main"};
    ManualSubjectContext context;
    std::shared_ptr<BoardTasksController> controller;
};

}  // namespace bw::test
