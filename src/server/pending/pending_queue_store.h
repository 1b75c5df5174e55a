#pragma once

#include "core/json/json_object.h"
#include "platform/crypto/guid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class IServerStorage;
class PendingActions_PlayerHolder;

// The stored form of the pending-action queue: one member of the record set under the queue's key per parcel,
// numbered in queue order, and under the key itself the layout record {"layout": "members",
// "nonConfirmedBelow": n}: the members numbered below n are the batch in flight. A save writes only what
// changed since the last load or save (the new parcels, the erased ones, the layout record when the batch
// boundary moved), so queuing one action costs the same at any length of the queue.
//
// The older layout, the whole queue as one record {"actions", "nonConfirmed"} under the key, is moved into
// members when it is loaded.
class PendingQueueStore {
public:
    static constexpr std::string_view kLayoutKey = "layout";
    static constexpr std::string_view kMembersLayout = "members";
    static constexpr std::string_view kNonConfirmedBelowKey = "nonConfirmedBelow";

    PendingQueueStore(IServerStorage& storage, std::string key);

    // The stored queue as {"actions": [...], "nonConfirmed": [...]}, or none when nothing is stored. Members that
    // cannot be read are left out (logged) and stay stored. A queue in the older layout is moved into members
    // and flushed before it is answered.
    std::optional<JSONObject> load();
    // Writes the holder's changes since the last load or save; the caller flushes. Throws when the storage
    // does; what was written before the failure is remembered, so the next save completes it.
    void save(const PendingActions_PlayerHolder& holder);

    const std::string& key() const { return key_; }

private:
    struct Stored {
        crypto::Guid id;
        std::uint64_t number = 0;
    };

    // Writes the parcels of the older layout as members and answers them as the stored queue.
    JSONObject moveIntoMembers(const JSONObject& wholeQueue);
    void writeLayout(std::uint64_t nonConfirmedBelow);

    IServerStorage& storage_;
    std::string key_;
    // The stored parcels in member order.
    std::vector<Stored> stored_;
    std::uint64_t nextNumber_ = 1;
    // None until the layout record is written.
    std::optional<std::uint64_t> nonConfirmedBelow_;
};

}  // namespace bw
