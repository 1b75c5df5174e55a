/*
 * Publishes the current merge part and moves an old one from device storage into the action queue.
 * init reads the old record, turns it into save actions, hands them to the queue and then sets a
 * flag that makes later runs return at once.
 */
#include "record/holders/local_api.h"

#include "record/actions/merge_record_saves.h"
#include "record/pending/api_pending_actions.h"
#include "record/services/server_storage.h"

namespace bw {

ResetProgressHooks& LocalApi::resetProgressHooks() {
    static ResetProgressHooks hooks;  // current() slot (core/runtime/current_slot.h).
    return hooks;
}

engine::Routine LocalApi::init() {
    if (storage_.readFlag(std::string(STORAGE_MIGRATED_FLAG))) co_return;
    const auto stored = storage_.readRecord(std::string(STORAGE_PLAYER));
    co_await engine::WaitFrame{};
    if (stored) {
        const auto oldPlayer = JSONObject::read<MergePlayer>(*stored);
        pendingActions_.addActions(migratePlayer(oldPlayer));
    }
    // Comes after the hand-over, so an interruption before it lets the migration run again. It is
    // also set when no old record was found.
    markPlayerAsMigrated();
}

std::vector<PendingActionPtr> LocalApi::migratePlayer(const MergePlayer& oldPlayer) {
    std::vector<PendingActionPtr> actions;
    // Seven parts come first, then one save for each board: a record with two merge tables gives
    // nine actions.
    for (const auto kind : {MergeRecordSave::TutorialStatuses, MergeRecordSave::EnergyInfo,
                            MergeRecordSave::ExperienceInfo, MergeRecordSave::StoreOffer, MergeRecordSave::KnownItems,
                            MergeRecordSave::DailyTasksStatus, MergeRecordSave::FlashSaleInfo})
        actions.push_back(MergeRecordSaveAction::ofPart(kind, oldPlayer));
    for (const auto& table : oldPlayer.mergeTables) actions.push_back(MergeRecordSaveAction::ofBoard(table));
    return actions;
}

void LocalApi::markPlayerAsMigrated() {
    storage_.writeFlag(std::string(STORAGE_MIGRATED_FLAG), true);
    storage_.flush();
}

void LocalApi::updatePlayer(MergePlayerPtr player) {
    if (player) playerUpdate_.setValue(std::move(player));
}

void LocalApi::setPlayerFromBackend(MergePlayerPtr player) {
    // Unlike updatePlayer, this also publishes a null part.
    playerUpdate_.setValue(std::move(player));
}

void LocalApi::resetProgress() {
    const ResetProgressHooks& hooks = resetProgressHooks();
    // Either hook may be unset, and calling an empty std::function would throw.
    if (hooks.stopActiveTutorial) hooks.stopActiveTutorial();
    pendingActions_.removeAllPendingActions();
    if (hooks.resetAnalytics) hooks.resetAnalytics();
}

}  // namespace bw
