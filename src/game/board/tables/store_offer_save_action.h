#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/board/tables/merge_store_offer.h"
#include "record/pending/pending_action.h"

namespace bw {

// "merge.store.save-offer" "1.0" {"storeOffer"}: puts the offer in place of the record's; the key is left out
// without an offer. Replaces any queued save of the offer.
class StoreOfferSaveAction : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.store.save-offer";
    static constexpr const char* kApiVersion = "1.0";

    explicit StoreOfferSaveAction(std::optional<MergeStoreOffer> storeOffer) : storeOffer_(std::move(storeOffer)) {}
    // From the stored parameters.
    explicit StoreOfferSaveAction(const JSONObject& params);
    static std::shared_ptr<StoreOfferSaveAction> fromParams(const JSONObject& params) {
        return std::make_shared<StoreOfferSaveAction>(params);
    }

    const std::optional<MergeStoreOffer>& storeOffer() const { return storeOffer_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override { return oldAction.actionId() == kActionId; }
    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    std::optional<MergeStoreOffer> storeOffer_;
};

}  // namespace bw
