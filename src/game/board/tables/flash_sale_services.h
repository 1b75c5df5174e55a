#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/board/tables/merge_store_offer.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// The flash-sale pricing of the player's rewarded-video segment.
enum class FlashSalePricing : std::int32_t { Payer = 0, NonPayer = 1 };

// What the flash sale reads of the subsystems above the board: the player's segment, the discovered items,
// the rewarded-video viewer, the chest draw and the board events' own items. The game installs its
// implementation at start-up; until then the pricing is Payer, no item is known, no video is shown (it reports
// failure), no chest is drawn and no event adds items.
class IFlashSaleServices {
public:
    virtual ~IFlashSaleServices() = default;

    virtual FlashSalePricing flashSalePricing() const = 0;
    // The player has seen the item.
    virtual bool isKnownItem(const MergeItem& item) const = 0;
    // Shows a rewarded video reported with these parameters, waits for the next fill and then calls back once
    // with whether it was watched to the end.
    virtual void showVideoAndLoadNextRoute(RefererCategory category, const std::string& productId, std::int32_t amount,
                                           const std::optional<InGameEventInfo>& currentEvent,
                                           std::function<void(bool)> callback) = 0;
    // One chest drawn by weight; none when the drawn chest is missing from the catalogue.
    virtual MergeItemPtr randomFlashSaleChest() = 0;
    // The flash-sale items of every active board event, in the events' order.
    virtual std::vector<MergeOfferItem> activeEventsFlashSaleItems() = 0;
};

class FlashSaleServices {
public:
    static IFlashSaleServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IFlashSaleServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
