#pragma once

#include <utility>

#include "game/board/discovery/discoveries_manager.h"
#include "game/board/tables/flash_sale_services.h"
#include "record/services/backend_server_time.h"
#include "screens/store/flash_sale_chests.h"
#include "services/ads/game_rewarded_video.h"
#include "services/ads/monetization_manager.h"

namespace bw {

// The flash sale's segment, known items, videos and chests over the monetization manager, item discovery, the
// rewarded-video viewer and the chest table.
class FlashSaleServicesBridge : public IFlashSaleServices {
public:
    FlashSalePricing flashSalePricing() const override { return MonetizationManager::Instance().getFlashSalePricing(); }
    // Nothing is known before the discovery manager exists.
    bool isKnownItem(const MergeItem& item) const override {
        return DiscoveriesManager::hasInstance() && DiscoveriesManager::Instance().isKnownItem(item);
    }
    void showVideoAndLoadNextRoute(RefererCategory category, const std::string& productId, std::int32_t amount,
                                   const std::optional<InGameEventInfo>& currentEvent,
                                   std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer().showVideoAndLoadNextRoute(
            GameRewardedVideo::createReferer(category, productId, amount, currentEvent), std::move(callback));
    }
    MergeItemPtr randomFlashSaleChest() override { return FlashSaleChests::Instance().getRandomItem(); }
    std::vector<MergeOfferItem> activeEventsFlashSaleItems() override {
        return boardEventsItems() ? boardEventsItems()() : std::vector<MergeOfferItem>();
    }

    // The board events' items, which the live events install.
    static std::function<std::vector<MergeOfferItem>()>& boardEventsItems() {
        // current() slot: filled when the live events are installed.
        static std::function<std::vector<MergeOfferItem>()> items;
        return items;
    }
};

}  // namespace bw
