/*
 * Carries one event status as a pending action: fromParams and getActionParams turn it from and to
 * JSON, and updatePlayer puts it into the record.
 */
#include "events/framework/merge_game_event_set_status.h"

#include "record/actions/pending_action_registry.h"

namespace bw {

std::shared_ptr<MergeGameEventSetStatus> MergeGameEventSetStatus::fromParams(const JSONObject& params) {
    std::optional<MergeEventStatus> status;
    if (const std::optional<JSONObject> stored = params.getObject("status")) {
        status = JSONObject::read<MergeEventStatus>(*stored);
    }
    return std::make_shared<MergeGameEventSetStatus>(std::move(status));
}

bool MergeGameEventSetStatus::shouldReplace(const PendingAction& oldAction) const {
    const auto* old = dynamic_cast<const MergeGameEventSetStatus*>(&oldAction);
    // Two actions without a status both have the empty key, so they match each other too.
    return old && replacementKey() == old->replacementKey();
}

std::string MergeGameEventSetStatus::replacementKey() const {
    return status ? status->eventId : std::string();
}

JSONObject MergeGameEventSetStatus::getActionParams() const {
    JSONObject params;
    if (status) params.set("status", status->toJSON());
    return params;
}

void MergeGameEventSetStatus::updatePlayer(Player& player) {
    // An action without a status or an event id can be built and queued, but changes nothing.
    if (!status || status->eventId.empty()) return;
    // Only one id's status changes in the copy; those of other events are written back as read.
    PlayerMergeEvents events = readMergeEvents(player);
    events.setEventStatus(status->eventId, *status);
    writeMergeEvents(player, events);
}

void registerMergeEventsActions(PendingActionRegistry& registry) {
    registry.add<MergeGameEventSetStatus>();
}

}  // namespace bw
