/*
 * Keeps the queue in memory while its parcels move between waiting and in flight. Pushing appends
 * a parcel and drops the waiting ones it supersedes. Taking moves a batch from the front to the
 * in-flight list, where it stays until it is confirmed and dropped, or returned to the front. The
 * index of live actions follows the waiting list through these steps, so a parcel in flight is not
 * replaced.
 */
#include "record/pending/pending_actions_player_holder.h"

#include "core/json/json_extensions.h"
#include "platform/engine/log.h"
#include "record/api/request_limits.h"
#include "record/pending/action_runs.h"
#include "record/player/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace bw {

std::string PendingActions_PlayerHolder::getStorageKey(std::string_view deviceId) {
    return std::string(kStorageKeyPrefix) + std::string(deviceId);
}

std::string PendingActions_PlayerHolder::replacementGroup(const PendingActionParcel& parcel) {
    // The zero characters keep the parts apart: type "a" with version "bc" and type "ab" with
    // version "c" give different groups.
    std::string group = parcel.actionType;
    group += '\0';
    group += parcel.apiVersion;
    group += '\0';
    group += parcel.action->replacementKey();
    return group;
}

std::vector<crypto::Guid> PendingActions_PlayerHolder::pushPendingAction(const PendingActionPtr& action) {
    PendingActionParcel parcel = PendingActionParcel::create(action);
    std::string group = replacementGroup(parcel);
    std::vector<crypto::Guid> replaced;
    const auto candidates = replaceable_.find(group);
    if (action->allowReplacement() && candidates != replaceable_.end()) {
        // Every test runs before the queue changes, so that a throwing one leaves it as it was.
        std::vector<Replaceable>& queued = candidates->second;
        std::vector<bool> replacing(queued.size());
        for (std::size_t index = 0; index < queued.size(); ++index)
            replacing[index] = action->shouldReplace(*queued[index].action);
        // Survivors slide down in their order: of four entries with the second replaced, the last
        // two move to places 1 and 2, and the resize cuts the fourth.
        std::size_t kept = 0;
        for (std::size_t index = 0; index < queued.size(); ++index) {
            if (replacing[index]) {
                eraseQueued(queued[index].id);
                replaced.push_back(queued[index].id);
                continue;
            }
            if (kept != index) queued[kept] = std::move(queued[index]);
            ++kept;
        }
        queued.resize(kept);
    }
    // Indexed before the next line moves the parcel away, as its id is still needed.
    replaceable_[std::move(group)].push_back({parcel.id, action});
    pending_actions.push_back(std::move(parcel));
    return replaced;
}

void PendingActions_PlayerHolder::eraseQueued(const crypto::Guid& id) {
    const auto newest = std::find_if(pending_actions.rbegin(), pending_actions.rend(),
                                     [&](const PendingActionParcel& parcel) { return parcel.id == id; });
    // A reverse iterator's base() points one element further on, so the step by next makes erase
    // hit the parcel that was found.
    if (newest != pending_actions.rend()) pending_actions.erase(std::next(newest).base());
}

void PendingActions_PlayerHolder::indexReplaceable(const Parcels& parcels) {
    for (const auto& parcel : parcels) {
        if (parcel.action) replaceable_[replacementGroup(parcel)].push_back({parcel.id, parcel.action});
    }
}

std::optional<PendingActions_PlayerHolder::Parcels> PendingActions_PlayerHolder::takePendingActions() {
    if (pending_actions.empty()) return std::nullopt;
    // With three parcels more than the limit queued, those three stay for a later batch.
    const auto end =
        pending_actions.begin() + static_cast<std::ptrdiff_t>(std::min(pending_actions.size(), kMaxParcelsPerRequest));
    Parcels taken(std::make_move_iterator(pending_actions.begin()), std::make_move_iterator(end));
    pending_actions.erase(pending_actions.begin(), end);
    engine::Log::log(fmt::format("[PendingActions] take {}", taken.size()));
    // What is taken is on its way and no longer replaced; what stays queued still may be.
    replaceable_.clear();
    indexReplaceable(pending_actions);
    // The holder keeps a copy while the caller sends the other. This overwrites the list, so an
    // earlier batch must be confirmed or returned before the next take.
    notconfirmed_actions = taken;
    return taken;
}

bool PendingActions_PlayerHolder::confirmDelivery() {
    if (notconfirmed_actions.empty()) return false;
    notconfirmed_actions = {};
    return true;
}

// The in-flight list is emptied whatever the batch holds, so a parcel the caller left out of it is
// gone from both lists.
void PendingActions_PlayerHolder::returnPendingActions(Parcels batch) {
    // Must run before the batch is moved into the queue. Its entries land behind those of newer
    // parcels in the index, which is fine because erasing goes by id.
    indexReplaceable(batch);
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
    indexReplaceable(notconfirmed_actions);
    // In flight A, B and waiting C become the queue A, B, C, so the server still gets the oldest
    // first.
    Parcels queue = std::move(notconfirmed_actions);
    queue.insert(queue.end(), std::make_move_iterator(pending_actions.begin()),
                 std::make_move_iterator(pending_actions.end()));
    pending_actions = std::move(queue);
    notconfirmed_actions = {};
}

void PendingActions_PlayerHolder::clear() {
    pending_actions = {};
    notconfirmed_actions = {};
    replaceable_.clear();
}

void PendingActions_PlayerHolder::fromJSON(const JSONObject& obj) {
    pending_actions = JsonExtensions::readArray<PendingActionParcel>(obj, "actions");
    notconfirmed_actions = JsonExtensions::readArray<PendingActionParcel>(obj, "nonConfirmed");
    // Parcels read from storage carry no live action, so there is nothing to index, and entries of
    // the former queue must go.
    replaceable_.clear();
}

JSONObject PendingActions_PlayerHolder::toJSON() const {
    JSONObject obj;
    obj.set("actions", pending_actions);
    obj.set("nonConfirmed", notconfirmed_actions);
    return obj;
}

}  // namespace bw
