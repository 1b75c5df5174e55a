#pragma once

#include <optional>
#include <string>

#include "game/board/tables/merge_store_offer.h"
#include "record/pending/pending_action.h"

namespace bw {

// "merge.store.save-offer" "1.0" {"storeOffer"}: puts the offer in place of the record's; the key is left out
// without an offer. Replaces any queued save of the offer.
class StoreOfferSaveAction : public MergePendingAction {
public:
    static constexpr const char* ACTION_ID = "merge.store.save-offer";
    static constexpr const char* API_VERSION = "1.0";

    explicit StoreOfferSaveAction(std::optional<MergeStoreOffer> storeOffer) : storeOffer_(std::move(storeOffer)) {}
    // From the stored parameters.
    explicit StoreOfferSaveAction(const JSONObject& params);

    const std::optional<MergeStoreOffer>& storeOffer() const { return storeOffer_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override { return oldAction.actionId() == ACTION_ID; }
    std::string actionId() const override { return ACTION_ID; }
    std::string apiVersion() const override { return API_VERSION; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    std::optional<MergeStoreOffer> storeOffer_;
};

}  // namespace bw
