/*
 * Turns two changes of the merge record into queued saves: the waiting free items and the known
 * items. Each action writes its content to parameters, can be rebuilt from them, and on replay
 * puts that content in place of what the record holds. Nothing is merged, so an action must carry
 * the complete list.
 */
#include "game/board/discovery/discovery_actions.h"

#include <memory>

#include "core/json/json_extensions.h"
#include "record/actions/pending_action_registry.h"
#include "record/player/merge_player.h"

namespace bw {

namespace {

// Shared by the writing and the reading side, which must agree for a stored action to be rebuilt.
constexpr const char* kItemsKey = "items";
constexpr const char* kPendingFreeItemsKey = "pendingFreeItems";
constexpr const char* kKnownItemsKey = "knownItems";

}  // namespace

void PendingFreeItems::fromJSON(const JSONObject& obj) {
    items = JsonExtensions::readArray<MergeItemQuantity>(obj, kItemsKey);
}

JSONObject PendingFreeItems::toJSON() const {
    JSONObject obj;
    obj.set(kItemsKey, items);
    return obj;
}

// Missing parameters read as an empty list, which on replay clears the waiting items.
PendingFreeItemsSave::PendingFreeItemsSave(const JSONObject& params)
    : pendingFreeItems_(
          JSONObject::read<PendingFreeItems>(params.getObject(kPendingFreeItemsKey).value_or(JSONObject()))) {}

JSONObject PendingFreeItemsSave::getActionParams() const {
    JSONObject params;
    params.set(kPendingFreeItemsKey, pendingFreeItems_.toJSON());
    return params;
}

void PendingFreeItemsSave::updatePlayer(MergePlayer& mergePlayer) {
    mergePlayer.pendingFreeItems = std::make_shared<RawJsonRecord>(pendingFreeItems_.toJSON());
}

MergeTableKnownItemsSave::MergeTableKnownItemsSave(const JSONObject& params)
    : knownItems_(JSONArray::readString(params.getArray(kKnownItemsKey))) {}

JSONObject MergeTableKnownItemsSave::getActionParams() const {
    JSONObject params;
    params.set(kKnownItemsKey, JSONArray::toArray(knownItems_));
    return params;
}

// With a and b in the record and b and c in the action, the record ends with b and c.
void MergeTableKnownItemsSave::updatePlayer(MergePlayer& mergePlayer) {
    mergePlayer.knownMergeItems = knownItems_;
}

void registerDiscoveryActions(PendingActionRegistry& registry) {
    registry.add<PendingFreeItemsSave>();
    registry.add<MergeTableKnownItemsSave>();
}

}  // namespace bw
