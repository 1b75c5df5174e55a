/*
 * Converts the flash sale's refresh state to and from JSON and reads it out of the merge part;
 * toJSON and fromJSON must keep using the same two keys.
 */
#include "game/board/tables/player_flash_sale_info.h"

#include "record/player/merge_player.h"

namespace bw {

JSONObject PlayerFlashSaleInfo::toJSON() const {
    JSONObject obj;
    obj.set("lastRefreshSaleTime", lastRefreshSaleTime);
    obj.set("saleRefreshStep", saleRefreshStep);
    return obj;
}

void PlayerFlashSaleInfo::fromJSON(const JSONObject& obj) {
    lastRefreshSaleTime = obj.getLong("lastRefreshSaleTime");
    saleRefreshStep = obj.getInt("saleRefreshStep");
}

// Without stored state both fields stay 0, so the time reads as unknown.
PlayerFlashSaleInfo PlayerFlashSaleInfo::readFromRecord(const MergePlayer& mergePlayer) {
    return mergePlayer.flashSaleInfo ? JSONObject::read<PlayerFlashSaleInfo>(mergePlayer.flashSaleInfo->json())
                                     : PlayerFlashSaleInfo();
}

}  // namespace bw
