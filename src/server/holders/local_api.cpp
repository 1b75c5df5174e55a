/*
 * Moves a merge part kept on the device into the pending queue once, and publishes merge-part
 * changes to subscribers. The migration turns the old record into ordinary save actions, and a
 * stored flag keeps it from running again.
 */
#include "server/holders/local_api.h"

#include "server/actions/merge_record_saves.h"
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
    // Set even when no old record exists, so later starts skip the lookup. It comes after queuing,
    // so an exception before this point leaves the migration to be tried again.
    markPlayerAsMigrated(storage);
}

// Seven part saves come first, then one save per board: a record with two boards gives nine
// actions.
std::vector<PendingActionPtr> LocalApi::migratePlayer(const MergePlayer& oldPlayer) {
    std::vector<PendingActionPtr> actions;
    for (const auto kind : {MergeRecordSave::TutorialStatuses, MergeRecordSave::EnergyInfo,
                            MergeRecordSave::ExperienceInfo, MergeRecordSave::StoreOffer, MergeRecordSave::KnownItems,
                            MergeRecordSave::DailyTasksStatus, MergeRecordSave::FlashSaleInfo})
        actions.push_back(MergeRecordSaveAction::ofPart(kind, oldPlayer));
    for (const auto& table : oldPlayer.mergeTables) actions.push_back(MergeRecordSaveAction::ofBoard(table));
    return actions;
}

void LocalApi::markPlayerAsMigrated(IServerStorage& storage) {
    storage.writeFlag(std::string(STORAGE_MIGRATED_FLAG), true);
    storage.flush();
}

void LocalApi::updatePlayer(MergePlayerPtr player) {
    if (player) playerUpdate_.setValue(std::move(player));
}

// Unlike updatePlayer, this passes a null part on to the subscribers.
void LocalApi::setPlayerFromBackend(MergePlayerPtr player) {
    playerUpdate_.setValue(std::move(player));
}

void LocalApi::resetProgress(ApiPendingActions& pendingActions) {
    // The tutorial stops before the queue is emptied, so any action queued by stopping it is
    // removed too. Either hook may be unset.
    if (resetProgressHooks.stopActiveTutorial) resetProgressHooks.stopActiveTutorial();
    pendingActions.removeAllPendingActions();
    if (resetProgressHooks.resetAnalytics) resetProgressHooks.resetAnalytics();
}

}  // namespace bw
