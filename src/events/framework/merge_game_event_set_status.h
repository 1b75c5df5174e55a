#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "events/framework/merge_event_status.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// "merge-events.set-status" {"status"?}: puts its own copy of the status in place of the record's status of the
// same event id (appended when there is none). A queued action of the same event id is replaced.
class MergeGameEventSetStatus final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "merge-events.set-status";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit MergeGameEventSetStatus(std::optional<MergeEventStatus> status) : status(std::move(status)) {}
    static std::shared_ptr<MergeGameEventSetStatus> fromParams(const JSONObject& params);

    std::optional<MergeEventStatus> status;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override;
    std::string replacementKey() const override;
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// The board events' actions, as the client queues them and the game server replays them.
void registerMergeEventsActions(PendingActionRegistry& registry);

}  // namespace bw
