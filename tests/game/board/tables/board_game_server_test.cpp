/*
 * Follows one merge through the whole chain: touch input, board, save, the queue of pending
 * actions, and the record kept by a local game server. The client logs in and starts its managers
 * before the board runs, and each stage is checked before the next one is triggered. The save
 * first waits in the client's queue, where its contents are read, and reaches the server with the
 * flush. The revision and the table pointer then show that the server's answer doesn't replace the
 * board in play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/json/json_extensions.h"
#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "support/board/board_game_harness.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// One merge on the main board, headless, from the first touch to the local game server.
class BoardGameServerTest : public ::testing::Test {
protected:
    // The order counts: the managers start for a logged-in player, the controller comes from them,
    // and the subscription is in place before the game runs.
    void SetUp() override {
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        services.startManagers();
        main = MergeTablesManager::Instance().getMainTableController();
        main->lastTable().subscribe(
            &client.queue.localApi.ManagersContext(), [this](const MergeTablePtr&) { game.journal.push_back("saved"); },
            true);
        game.start(main);
    }

    // Returns nothing both when the server has no such player and when that player has no board
    // named main, so the caller has to check before reading it.
    std::optional<JSONObject> serverBoard() {
        const auto stored = server.storedPlayer(*client.queue.api.currentPlayer()->fullId);
        if (!stored) return std::nullopt;
        for (const RawJsonRecord& board : stored->mergeData->mergeTables) {
            if (StoredBoardJson::tableId(board.json()) == "main") return board.json();
        }
        return std::nullopt;
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    // The members depend on the order of declaration: the client needs the loop and the server's
    // address, and the services need the client's queue. They are destroyed in reverse, so the
    // server outlives its client.
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope services{client.queue};
    test::BoardGameHarness game;
    MergeTableControllerPtr main;
};

TEST_F(BoardGameServerTest, OneMergeFromTouchToTheGameServer) {
    const Vector2 start = test::BoardGameHarness::centre({3, 3});
    game.input.onTouchStart(start);
    game.input.onTouchMove({start.x, start.y + 0.29f}, SpecialDropPoint::None);
    ASSERT_EQ(game.input.touchNode()->currentState(), DragState::Click);
    game.input.onTouchMove({start.x, start.y + 0.31f}, SpecialDropPoint::None);
    ASSERT_EQ(game.input.touchNode()->currentState(), DragState::Drag);
    // Cleared once the drag has begun, so the steps compared below are those of the move over the
    // target and the release.
    game.journal.clear();
    game.input.onTouchMove(test::BoardGameHarness::centre({4, 3}), SpecialDropPoint::None);
    game.input.onTouchEnd(test::BoardGameHarness::centre({4, 3}), SpecialDropPoint::None);

    EXPECT_EQ(game.itemAt({4, 3}), "toolbox-creator:1");
    EXPECT_EQ(game.itemAt({3, 3}), "");
    const std::vector<std::string> markers{"services.knownItems",
                                           "toolbox-creator:1 idle Frequent",
                                           "toolbox-creator:1 idle Normal",
                                           "saved",
                                           "view.onMoveEnd",
                                           "arrow hidden"};
    std::vector<std::string> steps;
    std::copy_if(game.journal.begin(), game.journal.end(), std::back_inserter(steps),
                 [&](const auto& line) { return std::find(markers.begin(), markers.end(), line) != markers.end(); });
    EXPECT_EQ(steps, markers);

    const auto& queued = client.queue.pending.holder()->pending_actions;
    // The queue may hold other actions too, so the save is picked by its type and not by its
    // position.
    const auto save = std::find_if(queued.begin(), queued.end(),
                                   [](const auto& parcel) { return parcel.actionType == "merge.table.table-save"; });
    ASSERT_NE(save, queued.end());
    EXPECT_EQ(save->apiVersion, "2.0");
    const JSONObject queuedBoard = *save->data->getObject("mergeTable");
    // Ties the queued board to the controller: both must carry the same revision, or the client
    // would regard its own save as a different board.
    EXPECT_EQ(JsonExtensions::getGuid(queuedBoard, "revisionId"),
              dynamic_cast<MergeTableController&>(*main).lastRevision())
        << "the echo of the save is taken";
    // Kept as a pointer for the last check, which asks for the same table object and not just an
    // equal one.
    const MergeTablePtr taken = main->lastTable().value();
    EXPECT_EQ(taken->getCell(4, 3)->content->item->serializeId(), "toolbox-creator:1");

    client.queue.pending.flush();
    // The request is answered while the loop runs, so the loop is stepped until no request is in
    // process; the server's record is read after that.
    ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto stored = serverBoard();
    ASSERT_TRUE(stored);
    // Compares the complete text of both records, so a field lost or changed on the way would show
    // even if the merged cell were right.
    EXPECT_EQ(
        stored->ToString(),
        MergeEntitiesExtensions::getTable(*client.queue.api.currentPlayer()->mergeData, "main")->json().ToString());
    EXPECT_EQ(JSONObject::read<PlayerMergeTable>(*stored).table.getCell(4, 3)->content->item->serializeId(),
              "toolbox-creator:1");
    EXPECT_EQ(main->lastTable().value(), taken) << "the server's record of the same revision is left alone";
}

}  // namespace
}  // namespace bw
