/*
 * Keeps the demand manager in step with the player record and with the boards. init copies the
 * main board's prices and subscribes to the record, whose updates refill the offer, the refresh
 * step and the last refresh time. getTasksDemand computes a controller's demand on request and
 * keeps it until a change of item counts on its board empties the cache.
 */
#include "game/board/tables/merge_demand_manager.h"

#include "game/board/tables/i_merge_table_controller.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/economy/common/player_record_access.h"
#include "record/holders/local_api.h"
#include "record/player/merge_player.h"

namespace bw {

namespace {

// Without a board each count is 0. The function holds a plain pointer, so it must not outlive the
// board; both callers here use it up within their own call.
std::function<std::int32_t(const std::string&)> boardCounts(const IMergeTableController* board) {
    return [board](const std::string& item) { return board ? board->getItemsAmount(item) : 0; };
}

}  // namespace

void MergeDemandManager::init() {
    if (MergeTablesManager::hasInstance()) {
        if (const MergeTableControllerPtr main = MergeTablesManager::Instance().getMainTableController()) {
            if (const auto* pricing = dynamic_cast<const MergeTablePricing*>(&main->mergeRules().pricing()))
                defaultPricing_ = *pricing;
        }
    }
    // Comes before the step calculation, which works from the lastRefreshTime_ that
    // onPlayerUpdated fills.
    subscribeToMergeRecord(*this, &MergeDemandManager::onPlayerUpdated, LocalApi::Instance().ManagersContext());
    calculateTimeToReduceRefreshSteps();
}

void MergeDemandManager::onPlayerUpdated(const MergePlayer& player) {
    lastOffer_.setValue(player.storeOffer ? std::optional(JSONObject::read<MergeStoreOffer>(player.storeOffer->json()))
                                          : std::nullopt);
    const PlayerFlashSaleInfo info = PlayerFlashSaleInfo::readFromRecord(player);
    currentRefreshPrice_.setValue(info.saleRefreshStep);
    lastRefreshTime_ = info.lastRefreshSaleTime;
}

const MergeDemand& MergeDemandManager::getTasksDemand(const IDemandTaskController* demandTaskController) {
    if (!demandTaskController) return emptyDemand_;
    IMergeTableController* board = demandTaskController->tableController();
    const std::string& id = demandTaskController->controllerId();
    auto cached = demandCaches_.find(id);
    if (cached == demandCaches_.end()) {
        // The empty entry marks the id as known, so the board is subscribed to once per controller
        // id.
        cached = demandCaches_.emplace(id, std::nullopt).first;
        if (board) {
            board->onItemsOnTableChanged().subscribe(
                &LocalApi::Instance().ManagersContext(),
                [weak = weak_from_this(), id](std::int32_t) {
                    // Empties the value but keeps the key, so the next request recomputes without
                    // subscribing again. That also ends the life of the demand handed out by
                    // reference; callers copy what they want to keep.
                    if (const auto alive = weak.lock()) alive->demandCaches_[id].reset();
                },
                false);
        }
    }
    if (!cached->second)
        cached->second = getCurrentDemand(demandTaskController->activeLevelTaskItems(), boardCounts(board));
    return *cached->second;
}

MergeDemand MergeDemandManager::getTasksDemandWithHigherLevels(
    const IDemandTaskController* demandTaskController) const {
    if (!demandTaskController) return {};
    return getFutureDemand(demandTaskController->activeLevelTaskItems(),
                           boardCounts(demandTaskController->tableController()));
}

}  // namespace bw
