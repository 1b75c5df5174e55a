#pragma once

#include "record/pending/pending_action.h"
#include "record/player/merge_player.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

enum class MergeRecordSave {
    TutorialStatuses,      // "merge.tutorial.save" {"tutorialStatuses"}
    EnergyInfo,            // "merge.energy.save" {"energyInfo"}
    ExperienceInfo,        // "merge.experience.save" {"experienceInfo"}
    StoreOffer,            // "merge.store.save-offer" {"storeOffer"}, the key left out without an offer
    KnownItems,            // "merge.table.know-items-save" {"knownItems"}
    DailyTasksStatus,      // "merge.dailytask.save" {"dailyTasksStatus"}
    DailyTimerTaskStatus,  // "merge.dailytimertask.save" {"dailyTimerTaskStatus"}
    FlashSaleInfo,         // "merge.flashsale.save" {"flashSaleInfo"}
    Board,                 // "merge.table.table-save" "2.0" {"mergeTable"}
};

// The whole-state saves of the merge part in their stored form: what the one-time migration of an old local
// record queues, and what the game server replays. A save replaces every queued save of its kind (a board
// save: of the same board); its replay puts its state in place of the record's. The owning subsystems queue
// the same action ids with their own typed actions.
class MergeRecordSaveAction : public MergePendingAction {
public:
    MergeRecordSaveAction(MergeRecordSave kind, const JSONObject& params);

    // The save of that part as the record holds it now (a copy of it).
    static std::shared_ptr<MergeRecordSaveAction> ofPart(MergeRecordSave kind, const MergePlayer& player);
    static std::shared_ptr<MergeRecordSaveAction> ofBoard(const RawJsonRecord& storedBoard);
    // The save of a part's new state (a part kind, not the known items or a board).
    static std::shared_ptr<MergeRecordSaveAction> ofState(MergeRecordSave kind, const JSONObject& state);

    MergeRecordSave kind() const { return kind_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override;
    // A board save's board id.
    std::string replacementKey() const override;
    std::string actionId() const override;
    std::string apiVersion() const override;
    JSONObject getActionParams() const override { return params_; }
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    // Read once.
    const std::string& boardId() const;

    MergeRecordSave kind_;
    JSONObject params_;
    // The state it saves, the same object on every replay; none for a save without it.
    RawPart part_;
    mutable std::optional<std::string> boardId_;
};

}  // namespace bw
