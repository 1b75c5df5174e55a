/*
 * Describes one dated sale through the ISaleInfo interface, so code that handles sales can treat
 * it like any other. The two dates are its own data, filled by the constructor; the remaining
 * answers are fixed values or are computed on each call.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screens/economy/sales/sale_info.h"

namespace bw {

// The holiday offer: a definition without a factory, from 23 December 2019 09:00 to 27 December 2019 21:00
// local time, above level 8.
class HolidaySaleInfo final : public ISaleInfo {
public:
    static constexpr std::string_view kSaleId = "HolidaySaleInfo";

    HolidaySaleInfo();

    // Both hold local time and are set once in the constructor. isStartConditionFullFilled reads
    // the pair, while getDuration needs just the end.
    LocalDateTime START_DATE_TIME;
    LocalDateTime END_DATE_TIME;

    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getSaleTitle() const override;
    std::string getPurchaseId(std::int32_t) const override { return ""; }
    bool isStartConditionFullFilled() override;
    std::int64_t getDuration() const override;
    std::int64_t getPopUpInterval() const override { return kHourMs; }
    std::string getSaleButtonTemplateId() const override { return "Holiday"; }
    std::optional<std::string> getSaleIconTitle() const override;
    // The index is ignored: no purchase of this sale has an old price, and nullopt says so
    // explicitly.
    std::optional<std::string> getOldPriceId(std::int32_t) const override { return std::nullopt; }
    std::int32_t getTotalPurchases() const override { return 0; }
    std::optional<SaleLimit> saleLimits() const override;
    bool hasCustomRoute() const override { return false; }
    bool shouldFinishOnExpire() const override { return true; }
    std::string getPurchaseExtraBenefitId() const override { return "extra"; }
};

}  // namespace bw
