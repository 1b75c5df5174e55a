/*
 * Carries the flash-sale state through the pending actions: getActionParams and the JSON
 * constructor share one key, so a stored action reads back.
 */
#include "game/board/tables/flash_sale_save_action.h"

#include <memory>

#include "record/player/merge_player.h"

namespace bw {

namespace {

constexpr const char* kFlashSaleInfoKey = "flashSaleInfo";

}  // namespace

FlashSaleSaveAction::FlashSaleSaveAction(const JSONObject& params) {
    if (const auto info = params.getObject(kFlashSaleInfoKey))
        flashSaleInfo_ = JSONObject::read<PlayerFlashSaleInfo>(*info);
}

JSONObject FlashSaleSaveAction::getActionParams() const {
    JSONObject params;
    params.set(kFlashSaleInfoKey, flashSaleInfo_.toJSON());
    return params;
}

void FlashSaleSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    // A new record object is made, so holders of the earlier shared pointer keep the earlier
    // state.
    mergePlayer.flashSaleInfo = std::make_shared<RawJsonRecord>(flashSaleInfo_.toJSON());
}

}  // namespace bw
