/*
 * Finishes a whole chain of board tasks in a client, sends the result to a local game server and
 * checks that both hold the same record. The managers are singletons, so the fixture drops them
 * before and after each test, and the restart is played by dropping them, logging in again and
 * loading the player from the server. Login comes before the managers start, and finished tasks
 * reach the server only when deliver flushes the pending actions.
 */
#include <gtest/gtest.h>

#include "game/content/board_tasks/player_board_tasks.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// A local game server and a logged-in client whose task manager finishes board tasks.
class GameServerBoardTasksTest : public ::testing::Test {
protected:
    GameServerBoardTasksTest() {
        ItemsList::Instance();
        dropManagers();
    }
    // Subscriptions are removed first, so that no listener is left pointing at a manager that is
    // then dropped.
    ~GameServerBoardTasksTest() override {
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
    }

    static void dropManagers() {
        TaskManager::relogin();
        ExperienceManager::relogin();
        CoinsManager::relogin();
    }
    // The managers the task manager follows, then the task manager, as the managers' list starts them.
    TaskManager& startManagers() {
        boards.startManagers();
        loop.run(TaskManager::Instance().init());
        return TaskManager::Instance();
    }
    // Asks for the current TaskManager on each call, so it also works after a restart has replaced
    // the managers.
    std::vector<std::string> boardTaskIds() {
        std::vector<std::string> ids;
        for (const auto& task : TaskManager::Instance().mainTasks()->activeLevelTasks().value())
            ids.push_back(task->taskId());
        return ids;
    }
    std::string playerId() { return client.queue.api.currentPlayer()->fullId.value_or(""); }
    // Flushes the queue, steps frames until the request is over and checks that nothing is left to
    // send. A failed ASSERT here leaves only this method, not the calling test.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }

    test::LogCapture log;
    // The order of the members matters: the client is built from the loop and the server's
    // address, and the board services from the client's queue. Destruction runs the other way
    // round.
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope boards{client.queue};
};

TEST_F(GameServerBoardTasksTest, AFinishedChainReachesTheServerAndSurvivesARestart) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    TaskManager& manager = startManagers();
    EXPECT_EQ(ExperienceManager::Instance().currentLevel().value(), 1);
    ASSERT_EQ(boardTaskIds(), std::vector<std::string>{"task.main.0.0"});

    for (int i = 0; i < 4; ++i) {
        // The task is fetched anew each round, because finishing one puts the next of the chain,
        // 0.0 to 0.3, in its place.
        const auto task = manager.mainTasks()->activeLevelTasks().value().at(0);
        ASSERT_EQ(task->taskId(), "task.main.0." + std::to_string(i));
        manager.finishTask(*manager.mainTasks(), task);
    }
    EXPECT_EQ(boardTaskIds(), std::vector<std::string>{"task.main.1.0"});
    // Copied before delivery, so the server's record is compared with what the client held when it
    // finished the chain.
    const PlayerBoardTasks local = *PlayerBoardTasks::readFromRecord(*client.queue.localApi.currentPlayer(), "main");

    deliver();
    const auto stored = server.storedPlayer(playerId());
    ASSERT_TRUE(stored);
    const auto kept = PlayerBoardTasks::readFromRecord(*stored->mergeData, "main");
    ASSERT_TRUE(kept);
    // A finished chain is kept only as its number in completedChains, with no per-task state left
    // over.
    EXPECT_EQ(kept->completedChains, std::vector<std::int32_t>{0});
    EXPECT_TRUE(kept->chainStates.empty());
    EXPECT_FALSE(kept->revision.isEmpty());
    EXPECT_EQ(*kept, local) << "the server's record equals the client's";
    EXPECT_FALSE(log.contains("unknown action"));

    // From here on the client's progress has to come from the server: the managers are dropped,
    // and the player is fetched before they start again.
    client.queue.localApi.ManagersContext().unsubscribeAll();
    dropManagers();
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    loop.run(client.api.updatePlayerFromBackend(8));
    startManagers();
    EXPECT_EQ(boardTaskIds(), std::vector<std::string>{"task.main.1.0"});
}

}  // namespace
}  // namespace bw
