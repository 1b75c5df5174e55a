#pragma once

#include <algorithm>
#include <utility>

#include "board/tables/flash_sale_services.h"
#include "economy/store/flash_sale_chests.h"
#include "server/holders/local_api.h"
#include "server/player/merge_player.h"
#include "server/services/backend_server_time.h"
#include "services/ads/game_rewarded_video.h"
#include "services/ads/monetization_manager.h"

namespace bw {

// The flash sale's segment, known items, videos and chests over the monetization manager, the record's
// discovered items, the rewarded-video viewer and the chest table.
class FlashSaleServicesBridge : public IFlashSaleServices {
public:
    FlashSalePricing flashSalePricing() const override { return MonetizationManager::Instance().getFlashSalePricing(); }
    bool isKnownItem(const MergeItem& item) const override {
        const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
        if (!player) return false;
        const auto& known = player->knownMergeItems;
        return std::find(known.begin(), known.end(), item.serializeId()) != known.end();
    }
    void showVideoAndLoadNextRoute(RefererCategory category, const std::string& productId, std::int32_t amount,
                                   const std::optional<InGameEventInfo>& currentEvent,
                                   std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer::showVideoAndLoadNextRoute(
            GameRewardedVideo::createReferer(category, productId, amount, currentEvent), std::move(callback));
    }
    MergeItemPtr randomFlashSaleChest() override { return FlashSaleChests::Instance().getRandomItem(); }
};

}  // namespace bw
