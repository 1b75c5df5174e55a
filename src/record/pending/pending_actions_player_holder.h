#pragma once

#include "core/json/json_support.h"
#include "record/pending/pending_action_parcel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Player;

// The stored queue of one device: {"actions": the queue, oldest first, "nonConfirmed": the batch in flight}.
class PendingActions_PlayerHolder : public IJsonSupport {
public:
    using Parcels = std::vector<PendingActionParcel>;

    static constexpr std::string_view kStorageKeyPrefix = "pending.v2.";

    Parcels pending_actions;
    Parcels notconfirmed_actions;

    static std::string getStorageKey(std::string_view deviceId);

    // Makes the parcel, drops the queued parcels it replaces and appends it. Throws when the parcel cannot be
    // made or the replacement test fails; the queue is then unchanged.
    void pushPendingAction(const PendingActionPtr& action);
    // Whether the fresh parcel replaces the queued one: same type and version, the old one still carries its
    // live action, and the fresh action says so.
    static bool shouldReplace(const PendingActionParcel& oldParcel, const PendingActionParcel& freshParcel);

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

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
