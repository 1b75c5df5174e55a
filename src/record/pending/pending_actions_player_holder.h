#pragma once

#include "core/json/json_support.h"
#include "record/pending/pending_action_parcel.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw {

class Player;

// The stored queue of one device: {"actions": the queue, oldest first, "nonConfirmed": the batch in flight}.
// The queued parcels that carry their live action are indexed by id, version and replacement key, so that
// queueing an action asks only the parcels it may replace, however long the queue. The index follows the
// holder's own operations: a parcel put into the lists directly is never replaced.
class PendingActions_PlayerHolder : public IJsonSupport {
public:
    using Parcels = std::vector<PendingActionParcel>;

    static constexpr std::string_view kStorageKeyPrefix = "pending.v2.";

    Parcels pending_actions;
    Parcels notconfirmed_actions;

    static std::string getStorageKey(std::string_view deviceId);

    // Makes the parcel, drops the queued parcels it replaces and appends it; answers the ids of the dropped ones.
    // A queued parcel is replaced when it has the fresh one's type, version and replacement key, still carries
    // its live action, and the fresh action's shouldReplace says so. Throws when the parcel cannot be made or a
    // replacement test fails; the queue is then unchanged.
    std::vector<crypto::Guid> pushPendingAction(const PendingActionPtr& action);

    // The queue's first kMaxParcelsPerRequest parcels (all of a shorter one), moved into notconfirmed_actions;
    // none when the queue is empty.
    std::optional<Parcels> takePendingActions();
    // True when a batch was in flight.
    bool confirmDelivery();
    // The batch goes back to the front, in its own order, before the parcels queued meanwhile.
    void returnPendingActions(Parcels batch);

    bool hasPendingActions() const { return !pending_actions.empty(); }
    int getPendingCount() const { return static_cast<int>(pending_actions.size()); }

    // Replays the queued parcels that carry their live action, in queue order.
    void applyPendingActions(Player& player) const;
    // After loading: a batch whose answer never came goes first into the queue again, every parcel of it.
    void findUnconfirmedActions();
    // Empties the queue and the batch in flight.
    void clear();

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

private:
    struct Replaceable {
        crypto::Guid id;
        PendingActionPtr action;
    };

    static std::string replacementGroup(const PendingActionParcel& parcel);
    // Indexes the parcels of the list that carry their live action, once they are in pending_actions.
    void indexReplaceable(const Parcels& parcels);
    // Takes the parcel with the id out of pending_actions, searching from the newest.
    void eraseQueued(const crypto::Guid& id);

    // The parcels of pending_actions that carry their live action, by replacement group.
    std::unordered_map<std::string, std::vector<Replaceable>> replaceable_;
};

}  // namespace bw
