#include "record/pending/pending_actions_player_holder.h"

#include "core/json/json_extensions.h"
#include "platform/engine/log.h"
#include "record/api/request_limits.h"
#include "record/pending/action_runs.h"
#include "record/player/player.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {

std::string PendingActions_PlayerHolder::getStorageKey(std::string_view deviceId) {
    return std::string(kStorageKeyPrefix) + std::string(deviceId);
}

bool PendingActions_PlayerHolder::shouldReplace(const PendingActionParcel& oldParcel,
                                                const PendingActionParcel& freshParcel) {
    return oldParcel.actionType == freshParcel.actionType && oldParcel.apiVersion == freshParcel.apiVersion &&
           oldParcel.action && freshParcel.action->shouldReplace(*oldParcel.action);
}

void PendingActions_PlayerHolder::pushPendingAction(const PendingActionPtr& action) {
    PendingActionParcel parcel = PendingActionParcel::create(action);
    if (action->allowReplacement()) {
        // Every test runs before the queue changes, so that a throwing one leaves it as it was.
        std::vector<bool> replaced(pending_actions.size());
        for (std::size_t index = 0; index < pending_actions.size(); ++index) {
            replaced[index] = shouldReplace(pending_actions[index], parcel);
        }
        std::size_t kept = 0;
        for (std::size_t index = 0; index < pending_actions.size(); ++index) {
            if (replaced[index]) continue;
            if (kept != index) pending_actions[kept] = std::move(pending_actions[index]);
            ++kept;
        }
        pending_actions.erase(pending_actions.begin() + static_cast<std::ptrdiff_t>(kept), pending_actions.end());
    }
    pending_actions.push_back(std::move(parcel));
}

std::optional<PendingActions_PlayerHolder::Parcels> PendingActions_PlayerHolder::takePendingActions() {
    if (pending_actions.empty()) return std::nullopt;
    const auto end =
        pending_actions.begin() + static_cast<std::ptrdiff_t>(std::min(pending_actions.size(), kMaxParcelsPerRequest));
    Parcels taken(std::make_move_iterator(pending_actions.begin()), std::make_move_iterator(end));
    pending_actions.erase(pending_actions.begin(), end);
    engine::Log::log(fmt::format("[PendingActions] take {}", taken.size()));
    notconfirmed_actions = taken;
    return taken;
}

bool PendingActions_PlayerHolder::confirmDelivery() {
    if (notconfirmed_actions.empty()) return false;
    notconfirmed_actions = {};
    return true;
}

void PendingActions_PlayerHolder::returnPendingActions(Parcels batch) {
    batch.insert(batch.end(), std::make_move_iterator(pending_actions.begin()),
                 std::make_move_iterator(pending_actions.end()));
    pending_actions = std::move(batch);
    notconfirmed_actions = {};
}

void PendingActions_PlayerHolder::applyPendingActions(Player& player) const {
    std::vector<PendingActionPtr> live;
    live.reserve(pending_actions.size());
    for (const auto& parcel : pending_actions) {
        if (parcel.action) live.push_back(parcel.action);
    }
    applyInRuns(player, live);
}

void PendingActions_PlayerHolder::findUnconfirmedActions() {
    if (notconfirmed_actions.empty()) return;
    engine::Log::warning(fmt::format("Not confirmed actions found!! {}", notconfirmed_actions.size()));
    Parcels queue = std::move(notconfirmed_actions);
    queue.insert(queue.end(), std::make_move_iterator(pending_actions.begin()),
                 std::make_move_iterator(pending_actions.end()));
    pending_actions = std::move(queue);
    notconfirmed_actions = {};
}

void PendingActions_PlayerHolder::fromJSON(const JSONObject& obj) {
    pending_actions = JsonExtensions::readArray<PendingActionParcel>(obj, "actions");
    notconfirmed_actions = JsonExtensions::readArray<PendingActionParcel>(obj, "nonConfirmed");
}

JSONObject PendingActions_PlayerHolder::toJSON() const {
    JSONObject obj;
    obj.set("actions", pending_actions);
    obj.set("nonConfirmed", notconfirmed_actions);
    return obj;
}

}  // namespace bw
