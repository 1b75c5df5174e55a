#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/tables/merge_table_controller.h"
#include "board_fixture.h"
#include "economy/common/server_holders.h"
#include "testing/frame_loop.h"
#include "testing/server_fixture.h"

namespace bw::test {

// The real queue over memory with a fresh current record, the item catalogue, and the managers the boards
// need, started as the start-up starts them. Every test gets fresh managers.
class TablesFixture : public ::testing::Test {
protected:
    TablesFixture();
    ~TablesFixture() override;

    // The experience and lock managers, then the registry of boards.
    void startManagers();
    // Puts the level into the current record and republishes it.
    void setPlayerLevel(std::int32_t level);

    Player& record() { return *queue.api.currentPlayer(); }
    MergeTableController& mainController();
    // The record's stored board of that id, or none.
    RawJsonRecord* storedBoard(std::string_view tableId);
    // The parcels of that action id, in queue order.
    std::vector<PendingActionParcel> queuedOf(std::string_view actionId) const;

    LogCapture log;
    testing::FrameLoop loop;
    testing::QueueFixture queue;
    ServerHolders holders{queue.api, queue.localApi, queue.pending, queue.serverTime};
};

// Drops the registry of boards and the economy managers it uses, as a re-login does.
void dropBoardManagers();

// The item ids of a content list, in order.
std::vector<std::string> itemIds(const MergeContentList& contents);

}  // namespace bw::test
