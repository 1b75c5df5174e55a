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
// boundary moved); saveQueued also finds the changes at the cost of what changed, so queuing one action costs
// the same at any length of the queue.
//
// The older layout, the whole queue as one record {"actions", "nonConfirmed"} under the key, is moved into
// members when it is loaded. A layout record that is neither (not an object, {}, another layout) is logged and
// taken as missing: every member is kept and taken as queued.
//
// A stored parcel that cannot be sent (not a JSON object, a field of the wrong kind, a form the game server
// refuses: parcelFormRefusal) is set aside: logged, written as {"stored": its text, "reason": why} into the
// record set under setAsideKey(), and never sent. Parcels the server refused go there too.
class PendingQueueStore {
public:
    static constexpr std::string_view kLayoutKey = "layout";
    static constexpr std::string_view kMembersLayout = "members";
    static constexpr std::string_view kNonConfirmedBelowKey = "nonConfirmedBelow";
    static constexpr std::string_view kSetAsideSuffix = ".unreadable";

    PendingQueueStore(IServerStorage& storage, std::string key);

    // The stored queue as {"actions": [...], "nonConfirmed": [...]}, or none when nothing is stored; every parcel
    // in it can be sent. Members that cannot be deciphered are left out (logged) and stay stored; members that
    // cannot be sent are set aside and erased (left out and kept in storage when setting them aside fails). A
    // queue in the older layout is moved into members. Whatever was moved is flushed before the queue is
    // answered.
    std::optional<JSONObject> load();
    // Writes the holder's changes since the last load or save; the caller flushes. Throws when the storage
    // does; what was written before the failure is remembered, so the next save completes it.
    void save(const PendingActions_PlayerHolder& holder);
    // The same when queueing is all that changed the holder since then: parcels appended to the queue's end,
    // and the parcels of the ids replaced out of it (pushPendingAction's answers).
    void saveQueued(const PendingActions_PlayerHolder& holder, const std::vector<crypto::Guid>& replaced);
    // Writes the text into the set-aside record set with the description (what it is and why it is not sent);
    // false (logged) when it could not be written. The caller flushes.
    bool setAside(const std::string& storedText, std::string_view description);

    const std::string& key() const { return key_; }
    std::string setAsideKey() const { return key_ + std::string(kSetAsideSuffix); }

private:
    struct Stored {
        crypto::Guid id;
        std::uint64_t number = 0;
    };

    // Writes the parcels of the older layout as members and answers them as the stored queue.
    JSONObject moveIntoMembers(const JSONObject& wholeQueue);
    void writeLayout(std::uint64_t nonConfirmedBelow);
    // Erases the stored parcel of the id, when there is one.
    void eraseStored(const crypto::Guid& id);

    IServerStorage& storage_;
    std::string key_;
    // The stored parcels in member order.
    std::vector<Stored> stored_;
    std::uint64_t nextNumber_ = 1;
    // None until the layout record is written.
    std::optional<std::uint64_t> nonConfirmedBelow_;
    std::uint64_t nextSetAsideNumber_ = 1;
    // After a failed write, until a save completes it: saveQueued cannot rely on what is stored.
    bool needsFullSave_ = false;
};

}  // namespace bw
