/*
 * Gives the flash sale one access point to outside services, held in a slot. While nothing is
 * installed, current() answers with fixed replies, so callers need no null check.
 */
#include "game/board/tables/flash_sale_services.h"

#include "core/runtime/current_slot.h"

namespace bw {

namespace {

class MissingFlashSaleServices : public IFlashSaleServices {
public:
    FlashSalePricing flashSalePricing() const override { return FlashSalePricing::Payer; }
    bool isKnownItem(const MergeItem&) const override { return false; }
    void showVideoAndLoadNextRoute(RefererCategory, const std::string&, std::int32_t,
                                   const std::optional<InGameEventInfo>&, std::function<void(bool)> callback) override {
        // The callback runs before this call returns, so a caller needs its own state ready
        // beforehand. An empty one is skipped, because calling an empty std::function throws.
        if (callback) callback(false);
    }
    MergeItemPtr randomFlashSaleChest() override { return nullptr; }
    std::vector<MergeOfferItem> activeEventsFlashSaleItems() override { return {}; }
};

using ServicesSlot = CurrentSlot<IFlashSaleServices, MissingFlashSaleServices>;

}  // namespace

IFlashSaleServices& FlashSaleServices::current() {
    return ServicesSlot::current();
}

void FlashSaleServices::install(IFlashSaleServices* services) {
    ServicesSlot::install(services);
}

bool FlashSaleServices::isInstalled() {
    return ServicesSlot::installed() != nullptr;
}

}  // namespace bw
