/*
 * Works out what a task controller's active tasks demand against the amounts on its board and
 * keeps the result per controller id. A change on the board empties the entry, and the next
 * request fills it again.
 */
#include "board/tables/merge_demand_manager.h"

#include "board/tables/i_merge_table_controller.h"
#include "economy/common/server_holders.h"
#include "server/holders/local_api.h"

namespace bw {

const MergeDemand& MergeDemandManager::getTasksDemand(const IDemandTaskController* demandTaskController) {
    if (!demandTaskController) return emptyDemand_;
    IMergeTableController* board = demandTaskController->tableController();
    const std::string& id = demandTaskController->controllerId();
    auto cached = demandCaches_.find(id);
    if (cached == demandCaches_.end()) {
        cached = demandCaches_.emplace(id, std::nullopt).first;
        if (board) {
            // Subscribing only where the entry is created keeps later requests from adding a
            // second listener.
            board->onItemsOnTableChanged().subscribe(
                &ServerHolders::current().localApi().ManagersContext(),
                [weak = weak_from_this(), id](std::int32_t) {
                    // The reset empties the entry but leaves its key, so the subscription is not
                    // repeated. References returned earlier point into this entry and must not be
                    // kept across a change.
                    if (const auto alive = weak.lock()) alive->demandCaches_[id].reset();
                },
                false);
        }
    }
    if (!cached->second) {
        cached->second =
            getCurrentDemand(demandTaskController->activeLevelTaskItems(),
                             [board](const std::string& item) { return board ? board->getItemsAmount(item) : 0; });
    }
    return *cached->second;
}

}  // namespace bw
