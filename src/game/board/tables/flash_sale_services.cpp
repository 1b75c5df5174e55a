#include "game/board/tables/flash_sale_services.h"

namespace bw {

namespace {

class MissingFlashSaleServices : public IFlashSaleServices {
public:
    FlashSalePricing flashSalePricing() const override { return FlashSalePricing::Payer; }
    bool isKnownItem(const MergeItem&) const override { return false; }
    void showVideoAndLoadNextRoute(RefererCategory, const std::string&, std::int32_t,
                                   const std::optional<InGameEventInfo>&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    MergeItemPtr randomFlashSaleChest() override { return nullptr; }
};

IFlashSaleServices*& installedServices() {
    static IFlashSaleServices* services = nullptr;
    return services;
}

}  // namespace

IFlashSaleServices& FlashSaleServices::current() {
    static MissingFlashSaleServices missing;
    IFlashSaleServices* installed = installedServices();
    return installed ? *installed : missing;
}

void FlashSaleServices::install(IFlashSaleServices* services) {
    installedServices() = services;
}

bool FlashSaleServices::isInstalled() {
    return installedServices() != nullptr;
}

}  // namespace bw
