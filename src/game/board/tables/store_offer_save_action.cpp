/*
 * Saves or clears the store offer as a queued action that can be rebuilt from its parameters for
 * the replay.
 */
#include "game/board/tables/store_offer_save_action.h"

#include <memory>

#include "record/player/merge_player.h"

namespace bw {

namespace {

constexpr const char* kStoreOfferKey = "storeOffer";

}  // namespace

StoreOfferSaveAction::StoreOfferSaveAction(const JSONObject& params) {
    if (const auto offer = params.getObject(kStoreOfferKey)) storeOffer_ = JSONObject::read<MergeStoreOffer>(*offer);
}

JSONObject StoreOfferSaveAction::getActionParams() const {
    JSONObject params;
    if (storeOffer_) params.set(kStoreOfferKey, storeOffer_->toJSON());
    return params;
}

// An empty offer is a real value here: it resets the record's offer to null instead of leaving the
// old one.
void StoreOfferSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    mergePlayer.storeOffer = storeOffer_ ? std::make_shared<RawJsonRecord>(storeOffer_->toJSON()) : nullptr;
}

}  // namespace bw
