#pragma once

#include <string>
#include <vector>

#include "game/board/model/merge_table.h"
#include "game/board/model/player_merge_table.h"
#include "game/board/tables/table_cloud_info.h"
#include "record/pending/pending_action.h"

namespace bw {

// What board builders and controllers need of the registry of boards.
class IMergeTableManagerApi {
public:
    virtual ~IMergeTableManagerApi() = default;

    // Queues the save of a stored board.
    virtual void updateTableInPlayer(const PlayerMergeTable& table, PendingActionMode saveMode) = 0;
    // The registered builder's initial board of that id.
    virtual MergeTable createNewTable(const std::string& tableId) = 0;
    // The registered builder's clouds of that id, a new list each call.
    virtual std::vector<TableCloudInfo> getTableClouds(const std::string& tableId) = 0;
};

}  // namespace bw
