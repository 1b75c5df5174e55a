#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/tables/merge_table_controller.h"
#include "support/board/board_fixture.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw::test {

// The item catalogue, the board clock and the holders of a queue made the game's for the boards, with fresh board
// managers; the managers are dropped again at the end.
class BoardServicesScope {
public:
    explicit BoardServicesScope(test::QueueFixture& queue);
    ~BoardServicesScope();
    BoardServicesScope(const BoardServicesScope&) = delete;
    BoardServicesScope& operator=(const BoardServicesScope&) = delete;

    // The experience and lock managers, then the registry of boards, as the start-up starts them.
    void startManagers();
    MergeTableController& mainController();

private:
    test::QueueFixture& queue_;
    test::GameHoldersScope holders_;
};

// The real queue over memory with a fresh current record and the board services.
class TablesFixture : public ::testing::Test {
protected:
    TablesFixture();

    void startManagers() { services.startManagers(); }
    MergeTableController& mainController() { return services.mainController(); }
    // Puts the level into the current record and republishes it.
    void setPlayerLevel(std::int32_t level);

    Player& record() { return *queue.api.currentPlayer(); }
    // The record's stored board of that id, or none.
    RawJsonRecord* storedBoard(std::string_view tableId);
    // The parcels of that action id, in queue order.
    std::vector<PendingActionParcel> queuedOf(std::string_view actionId) const;

    LogCapture log;
    test::FrameLoop loop;
    test::QueueFixture queue;
    BoardServicesScope services{queue};
};

// Drops the registry of boards and the economy managers it uses, as a re-login does.
void dropBoardManagers();

// The item ids of a content list, in order.
std::vector<std::string> itemIds(const MergeContentList& contents);

}  // namespace bw::test
