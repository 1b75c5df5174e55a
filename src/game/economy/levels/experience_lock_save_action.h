#pragma once

#include <memory>
#include <string>

#include "game/economy/levels/player_experience_lock.h"
#include "record/pending/pending_action.h"

namespace bw {

// "merge.experience-lock.save" {"experienceLock": the group's entry}: replaces no queued action; its replay
// puts a copy of the entry in place of the record's first entry of the same group, or at the end.
class ExperienceLockSaveAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.experience-lock.save";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit ExperienceLockSaveAction(PlayerExperienceLock experienceLock)
        : experienceLock(std::move(experienceLock)) {}

    PlayerExperienceLock experienceLock;

    static std::shared_ptr<ExperienceLockSaveAction> fromParams(const JSONObject& params);

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

}  // namespace bw
