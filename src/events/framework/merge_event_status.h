#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "game/board/model/merge_item_quantity.h"

namespace bw {

class Player;

// The kinds of board events; at most one event of a kind is active.
enum class MergeEventType : std::int32_t { TravelWorld = 0 };

std::string_view eventTypeName(MergeEventType type);

// One open task of an event board: its chain, its place in the chain, what it asks for and what it wins.
class MergeEventTaskInfo : public JSONSupport {
public:
    std::int32_t taskId = 0;
    std::int32_t taskSequenceId = 0;
    std::vector<MergeItemQuantity> mergeItems;
    std::vector<MergeItemQuantity> prizeItems;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The stored state of one board event, keyed by its event id.
class MergeEventStatus : public JSONSupport {
public:
    std::string eventId;
    bool isActive = false;
    BackendTime startTime;
    // Unknown until the event is extended.
    BackendTime buyOutTime;
    std::vector<MergeEventTaskInfo> tasks;
    // Handed to the main board when the event stops.
    std::vector<MergeItemQuantity> prizesWon;

    // Grows the entry of the prize's item, or appends one.
    void addPrize(const MergeItemQuantity& prize);

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

using MergeEventStatusPtr = std::shared_ptr<const MergeEventStatus>;

// "mergeEvents" of the ongoing events: one status per event id, in the order they were first added.
class PlayerMergeEvents : public JSONSupport {
public:
    std::vector<MergeEventStatus> currentEvents;

    // The first status of the id; none for an empty id or when there is none.
    const MergeEventStatus* getEventStatus(std::string_view id) const;
    // Replaces the first status of the id or appends it; an empty id changes nothing.
    void setEventStatus(std::string_view id, const MergeEventStatus& status);

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// A copy of the record's board-event statuses; a missing part reads empty, an unreadable one too (logged).
PlayerMergeEvents readMergeEvents(const Player& player);
// Writes a new ongoing-events part whose "mergeEvents" is the given one; the other keys stay as they are.
void writeMergeEvents(Player& player, const PlayerMergeEvents& events);

}  // namespace bw
