#pragma once

#include <string>
#include <string_view>

#include "screens/economy/sales/sale_info.h"

namespace bw {

// The energy offers (not registered in this build): an hour each, again a day after the planned end, both
// finish on expiry under the energy limits.
template <class Self>
class EnergySaleOffer : public SaleDefinition<Self> {
public:
    SaleType getSaleType() const override { return SaleType::EnergySale; }
    std::string getSaleTitle() const override { return ""; }
    std::int64_t getDuration() const override { return kHourMs; }
    std::int64_t getSameSaleInterval() const override { return 24 * kHourMs; }
    bool shouldFinishOnExpire() const override { return true; }
    std::optional<SaleLimit> saleLimits() const override;
};

class FlashEnergySaleInfo final : public EnergySaleOffer<FlashEnergySaleInfo> {
public:
    static constexpr std::string_view kSaleId = "FlashEnergySale";

    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getPurchaseId(std::int32_t) const override { return "p_2"; }
    // No energy left, and the offer never bought.
    bool isStartConditionFullFilled() override;
    std::string getSaleButtonTemplateId() const override { return "EnergySaleIcon"; }
    std::string getPurchaseExtraBenefitId() const override { return "flash_energy_sale"; }
};

class SuperEnergySaleInfo final : public EnergySaleOffer<SuperEnergySaleInfo> {
public:
    static constexpr std::string_view kSaleId = "SuperEnergySaleInfo";

    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getPurchaseId(std::int32_t) const override { return "p_5"; }
    // 72 hours since the last payment, no energy left, and the flash energy offer bought.
    bool isStartConditionFullFilled() override;
    std::string getSaleButtonTemplateId() const override { return "SuperEnergySaleIcon"; }
    std::string getPurchaseExtraBenefitId() const override { return "super_energy_sale_unlimited_energy"; }
    // Stores its finish time, then clears the flash energy offer's bought flag.
    void onSaleFinish() override;
};

}  // namespace bw
