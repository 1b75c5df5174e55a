#include "server/holders/local_api.h"

#include "server/actions/merge_part_save_actions.h"
#include "server/pending/api_pending_actions.h"
#include "server/services/server_storage.h"

namespace bw {

async::Task<> LocalApi::init(IServerStorage& storage, ApiPendingActions& pendingActions) {
    if (storage.readFlag(std::string(STORAGE_MIGRATED_FLAG))) co_return;
    const auto stored = storage.readRecord(std::string(STORAGE_PLAYER));
    if (stored) {
        const auto oldPlayer = JSONObject::read<MergePlayer>(*stored);
        pendingActions.addActions(migratePlayer(oldPlayer));
    }
    markPlayerAsMigrated(storage);
}

std::vector<PendingActionPtr> LocalApi::migratePlayer(const MergePlayer& oldPlayer) {
    std::vector<PendingActionPtr> actions;
    actions.push_back(std::make_shared<TutorialStatusSaveAction>(oldPlayer.tutorialStatuses));
    actions.push_back(std::make_shared<EnergyStatusSaveAction>(oldPlayer.energyInfo));
    actions.push_back(std::make_shared<ExperienceSaveAction>(oldPlayer.experienceInfo));
    actions.push_back(std::make_shared<StoreOfferSaveAction>(oldPlayer.storeOffer));
    actions.push_back(std::make_shared<MergeTableKnownItemsSave>(oldPlayer.knownMergeItems));
    actions.push_back(std::make_shared<UpdateDailyTaskAction>(oldPlayer.dailyTasksStatus));
    actions.push_back(std::make_shared<FlashSaleSaveAction>(oldPlayer.flashSaleInfo));
    for (const auto& table : oldPlayer.mergeTables) actions.push_back(std::make_shared<MergeTableSaveTableAction>(table));
    return actions;
}

void LocalApi::markPlayerAsMigrated(IServerStorage& storage) {
    storage.writeFlag(std::string(STORAGE_MIGRATED_FLAG), true);
    storage.flush();
}

void LocalApi::updatePlayer(MergePlayerPtr player) {
    if (player) playerUpdate_.setValue(std::move(player));
}

void LocalApi::setPlayerFromBackend(MergePlayerPtr player) { playerUpdate_.setValue(std::move(player)); }

void LocalApi::resetProgress(ApiPendingActions& pendingActions) {
    if (resetProgressHooks.stopActiveTutorial) resetProgressHooks.stopActiveTutorial();
    pendingActions.removeAllPendingActions();
    if (resetProgressHooks.resetAnalytics) resetProgressHooks.resetAnalytics();
}

}  // namespace bw
