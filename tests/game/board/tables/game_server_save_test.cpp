/*
 * Runs a client against a local game server and compares the main board that both sides hold once
 * the queued actions have been delivered. A test changes the board through the main controller,
 * which puts actions into the client's queue; deliver() flushes that queue and steps the frame
 * loop until the request has ended. serverBoard() then reads the player stored on the server, and
 * clientBoard() reads the client's own record.
 */
#include <gtest/gtest.h>

#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/stored_board_json.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// The client with its board services, logged in to a local game server on loopback.
class GameServerSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        services.startManagers();
    }

    // Sends the queue and waits for the answer.
    void deliver() {
        client.queue.pending.flush();
        // The answer needs further frames to arrive, so the loop is stepped; an empty queue
        // afterwards shows that no action was left over.
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }

    JSONObject clientBoard() {
        return MergeEntitiesExtensions::getTable(*client.queue.api.currentPlayer()->mergeData, "main")->json();
    }
    std::optional<JSONObject> serverBoard() {
        const auto stored = server.storedPlayer(*client.queue.api.currentPlayer()->fullId);
        if (!stored) return std::nullopt;
        for (const RawJsonRecord& board : stored->mergeData->mergeTables) {
            if (StoredBoardJson::tableId(board.json()) == "main") return board.json();
        }
        return std::nullopt;
    }

    // The order of the members matters: the client takes the loop and the server's address, and
    // the services take the client's queue, so each stands after what it uses and is destroyed
    // before it.
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope services{client.queue};
};

TEST_F(GameServerSaveTest, TheSavedBoardReachesTheServerAsTheClientHasIt) {
    MergeTableController& main = services.mainController();
    MergeTable board = main.lastTable().value()->clone();
    // The initial board has an open toolbox-creator:0 on (3, 3) and on (4, 3); the edit leaves
    // what merging them would give, one toolbox-creator:1 on (4, 3).
    board.getCell(3, 3)->content = nullptr;
    board.getCell(4, 3)->content =
        std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem("toolbox-creator", 1));
    main.setNewTable(board, PendingActionMode::SaveImmediately);
    // Kept from before the delivery, so the last check can compare pointers: the same object
    // afterwards means the answer did not replace the board.
    const MergeTablePtr taken = main.lastTable().value();
    deliver();

    const auto stored = serverBoard();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ToString(), clientBoard().ToString());
    EXPECT_EQ(JSONObject::read<PlayerMergeTable>(*stored).table.toJSON().ToString(), taken->toJSON().ToString());
    EXPECT_EQ(main.lastTable().value(), taken) << "the server's answer carries a revision already taken";
}

TEST_F(GameServerSaveTest, PendingContentChangesAreReplayedOnTheServer) {
    MergeTableController& main = services.mainController();
    main.addItemsToTable({{"tool:0", 2}}, false);
    main.addItemsToTable({{"paint:0", 1}}, true);
    // The list is now paint:0, tool:0, tool:0. Removing the content at the back takes out one
    // tool:0, so one of each stays, with paint:0 in front.
    main.removePendingContent(*main.pendingContent().value()->back());
    deliver();

    const auto stored = serverBoard();
    ASSERT_TRUE(stored);
    EXPECT_EQ(StoredBoardJson::pendingContent(*stored).ToString(),
              StoredBoardJson::pendingContent(clientBoard()).ToString());
    EXPECT_EQ(test::itemIds(*main.pendingContent().value()), (std::vector<std::string>{"paint:0", "tool:0"}));
    EXPECT_FALSE(log.contains("unknown action"));
}

}  // namespace
}  // namespace bw
