/*
 * Turns board-event statuses into JSON and back, and reads and writes them as one key of the
 * player's ongoing-events part. readMergeEvents hands out a detached copy, the caller changes it,
 * for example with setEventStatus, and writeMergeEvents puts it back; until that last call the
 * player does not see the change. Each fromJSON must use the same keys as its toJSON, or stored
 * data is lost on the next round trip.
 */
#include "events/framework/merge_event_status.h"

#include <algorithm>
#include <exception>

#include "core/json/json_array.h"
#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

constexpr std::string_view kPartKey = "mergeEvents";

}  // namespace

std::string_view eventTypeName(MergeEventType type) {
    // There is no default case, so a value outside the enum ends in the empty name below, and a
    // compiler that warns about unhandled enumerators points here when a kind is added.
    switch (type) {
        case MergeEventType::TravelWorld:
            return "TravelWorld";
    }
    return "";
}

void MergeEventTaskInfo::fromJSON(const JSONObject& obj) {
    taskId = obj.getInt("taskId");
    taskSequenceId = obj.getInt("taskSequenceId");
    mergeItems = JSONArray::read<MergeItemQuantity>(obj.getArray("mergeItems"));
    prizeItems = JSONArray::read<MergeItemQuantity>(obj.getArray("prizeItems"));
}

JSONObject MergeEventTaskInfo::toJSON() const {
    JSONObject obj;
    obj.set("taskId", taskId);
    obj.set("taskSequenceId", taskSequenceId);
    obj.set("mergeItems", JSONArray::toArray(mergeItems));
    obj.set("prizeItems", JSONArray::toArray(prizeItems));
    return obj;
}

void MergeEventStatus::addPrize(const MergeItemQuantity& prize) {
    // Items match by the full serialization id: with one "chest-energy:1" won, another of the same
    // makes the amount 2, while "chest-energy:2" gets its own entry.
    const auto same = std::find_if(prizesWon.begin(), prizesWon.end(), [&prize](const MergeItemQuantity& won) {
        return won.mergeItemSerializationId == prize.mergeItemSerializationId;
    });
    if (same != prizesWon.end()) {
        same->amount += prize.amount;
    } else {
        prizesWon.emplace_back(prize.mergeItemSerializationId, prize.amount);
    }
}

void MergeEventStatus::fromJSON(const JSONObject& obj) {
    // A missing id reads as empty, and such a status cannot be looked up again, since
    // getEventStatus turns an empty id away.
    eventId = obj.getString("eventId").value_or("");
    isActive = obj.getBool("isActive");
    startTime = BackendTimeExtensions::getTime(obj, "startTime");
    buyOutTime = BackendTimeExtensions::getTime(obj, "buyOutTime");
    tasks = JSONArray::read<MergeEventTaskInfo>(obj.getArray("tasks"));
    prizesWon = JSONArray::read<MergeItemQuantity>(obj.getArray("prizesWon"));
}

JSONObject MergeEventStatus::toJSON() const {
    JSONObject obj;
    obj.set("eventId", eventId);
    obj.set("isActive", isActive);
    BackendTimeExtensions::set(obj, "startTime", startTime);
    BackendTimeExtensions::set(obj, "buyOutTime", buyOutTime);
    obj.set("tasks", JSONArray::toArray(tasks));
    obj.set("prizesWon", JSONArray::toArray(prizesWon));
    return obj;
}

const MergeEventStatus* PlayerMergeEvents::getEventStatus(std::string_view id) const {
    if (id.empty()) return nullptr;
    const auto found = std::find_if(currentEvents.begin(), currentEvents.end(),
                                    [id](const MergeEventStatus& status) { return status.eventId == id; });
    // The pointer goes into currentEvents, so it holds only until that vector changes, for example
    // by a setEventStatus that appends.
    return found != currentEvents.end() ? &*found : nullptr;
}

void PlayerMergeEvents::setEventStatus(std::string_view id, const MergeEventStatus& status) {
    if (id.empty()) return;
    const auto found = std::find_if(currentEvents.begin(), currentEvents.end(),
                                    [id](const MergeEventStatus& stored) { return stored.eventId == id; });
    if (found != currentEvents.end()) {
        *found = status;
    } else {
        currentEvents.push_back(status);
    }
}

void PlayerMergeEvents::fromJSON(const JSONObject& obj) {
    currentEvents = JSONArray::read<MergeEventStatus>(obj.getArray("currentEvents"));
}

JSONObject PlayerMergeEvents::toJSON() const {
    JSONObject obj;
    obj.set("currentEvents", JSONArray::toArray(currentEvents));
    return obj;
}

PlayerMergeEvents readMergeEvents(const Player& player) {
    if (!player.ongoingEvents) return {};
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kPartKey);
    if (!stored) return {};
    try {
        // A read that throws drops the whole list, not just the entry it failed on, and the caller
        // goes on with no events.
        return JSONObject::read<PlayerMergeEvents>(deepCopy(*stored));
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[MergeEventsManager] the stored board events do not read (") + failure.what() +
                           "); no board event counts as stored");
        return {};
    }
}

void writeMergeEvents(Player& player, const PlayerMergeEvents& events) {
    // The change is made on a deep copy that then becomes a new part, so the old part itself is
    // not edited. A player without the part starts from an empty object.
    JSONObject ongoing = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    ongoing.set(kPartKey, events.toJSON());
    player.ongoingEvents = newRecordPart(std::move(ongoing));
}

}  // namespace bw
