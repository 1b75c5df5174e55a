#pragma once

#include <memory>
#include <string>

#include "game/economy/levels/player_experience.h"
#include "record/pending/pending_action.h"

namespace bw {

// "merge.experience.save" {"experienceInfo": the level and experience}: replaces any queued save of its kind;
// its replay puts a copy of its state in place of the record's.
class ExperienceSaveAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.experience.save";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit ExperienceSaveAction(PlayerExperience experienceInfo) : experienceInfo(experienceInfo) {}

    PlayerExperience experienceInfo;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

}  // namespace bw
