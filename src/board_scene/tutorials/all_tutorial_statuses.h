#pragma once

#include <set>
#include <string>

#include "core/json/json_support.h"
#include "record/pending/pending_action.h"
#include "record/player/merge_player.h"

namespace bw {

// The finished tutorial ids of the merge part's "tutorialStatuses": {"finishedTutorials": [id, ...]}.
class AllTutorialStatuses : public JSONSupport {
public:
    std::set<std::string> finishedTutorials;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    // The merge part's record; an empty set without one.
    static AllTutorialStatuses of(const MergePlayer& player);
    bool operator==(const AllTutorialStatuses& other) const { return finishedTutorials == other.finishedTutorials; }
};

// "merge.tutorial.save": the whole finished set. It holds its own copy, and every replay gives the record a
// fresh copy of it, so a later change of the record never reaches a queued or sent save.
class TutorialStatusSaveAction : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.tutorial.save";
    static constexpr const char* kApiVersion = "1.0";

    explicit TutorialStatusSaveAction(AllTutorialStatuses statuses) : statuses_(std::move(statuses)) {}

    const AllTutorialStatuses& statuses() const { return statuses_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override {
        return oldAction.actionId() == kActionId && oldAction.apiVersion() == kApiVersion;
    }
    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    const AllTutorialStatuses statuses_;
};

}  // namespace bw
