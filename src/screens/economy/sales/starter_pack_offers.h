#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/economy/sales/sale_info.h"

namespace bw {

// The starter-pack family: NewStarterPack from level 4 once, SuperStarterPack strictly more than 12 hours after
// an unbought starter pack finished, once, then UltimateValueDeal for accounts older than 5 days that never
// paid, again 7 days after the planned end of each run. None finishes on expiry.
template <class Self>
class StarterPackFamilyOffer : public SaleDefinition<Self> {
public:
    SaleType getSaleType() const override { return SaleType::StarterPack; }
    std::string getSaleButtonTemplateId() const override { return "StarterPack"; }
    bool shouldFinishOnExpire() const override { return false; }
};

class NewStarterPackSaleInfo final : public StarterPackFamilyOffer<NewStarterPackSaleInfo> {
public:
    static constexpr std::string_view kSaleId = "NewStarterPack";
    static constexpr std::string_view kFinishedKey = "starter_pack.has_sale_finished";

    // Process-wide, read from the preferences on first use and written back only when it changes.
    static bool getHasSaleFinished();
    static void setHasSaleFinished(bool value);
    // The next read takes the stored value again, as a new process would.
    static void forgetCachedFlag();

    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getSaleTitle() const override { return "Starter Pack"; }
    std::string getPurchaseId(std::int32_t) const override { return "p_2"; }
    bool isStartConditionFullFilled() override;
    std::int64_t getDuration() const override { return 48 * kHourMs; }
    std::string getPurchaseExtraBenefitId() const override { return "starter_pack"; }
    // Sets the finished flag, then stores the finish time.
    void onSaleFinish() override;
};

class SuperStarterPackSaleInfo final : public StarterPackFamilyOffer<SuperStarterPackSaleInfo> {
public:
    static constexpr std::string_view kSaleId = "SuperStarterPack";
    static constexpr std::int64_t INTERVAL_AFTER_SIMPLE_STARTER_PACK = 43'200'000;

    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getSaleTitle() const override { return "Super Starter Pack"; }
    std::string getPurchaseId(std::int32_t) const override { return "p_5"; }
    bool isStartConditionFullFilled() override;
    std::int64_t getDuration() const override { return 24 * kHourMs; }
    std::string getPurchaseExtraBenefitId() const override { return "super_starter_pack"; }
};

class UltimateValueDealInfo final : public StarterPackFamilyOffer<UltimateValueDealInfo> {
public:
    static constexpr std::string_view kSaleId = "UltimateValueDeal";
    static constexpr std::int64_t TIME_SINCE_STARTED_PLAYING = 432'000'000;
    static constexpr std::int64_t TIME_BETWEEN_SALES = 604'800'000;

    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getSaleTitle() const override { return "Ultimate Value Deal"; }
    std::string getPurchaseId(std::int32_t) const override { return "p_2"; }
    bool isStartConditionFullFilled() override;
    std::int64_t getDuration() const override { return 72 * kHourMs; }
    std::int64_t getSameSaleInterval() const override { return TIME_BETWEEN_SALES; }
    std::optional<SaleLimit> saleLimits() const override;
    std::string getPurchaseExtraBenefitId() const override { return "ultimate_value_deal"; }
};

}  // namespace bw
