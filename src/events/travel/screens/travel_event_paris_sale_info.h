/*
 * Describes the Paris offer to the sale system: fixed ids and button, plus the rules that tie it
 * to its event. The protected overrides give the base classes the sale id, a daily-deal table and
 * the parameters for choosing an offer from it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "screens/economy/sales/payer_offer_sales.h"

namespace bw {

// The Paris travel-event offer (not registered): the daily-deal table, for the run of its event.
class TravelEventParisSaleInfo final : public SaleDefinition<TravelEventParisSaleInfo>, public PayerOfferSale {
public:
    // Also the key under which the purchase history and the payer offers are looked up, so it must
    // match the stored data.
    static constexpr std::string_view kSaleId = "TravelEventParisSale";
    // Compared with the `eventId` of the active board events; without an exact match the offer
    // cannot start.
    static constexpr std::string_view travelEventId = "travel-world-paris";

    static bool isFeatureEnabled();

    SaleType getSaleType() const override { return SaleType::TravelEventSale; }
    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getSaleTitle() const override { return ""; }
    std::string getPurchaseId(std::int32_t purchaseIndex) const override;
    bool isStartConditionFullFilled() override;
    // Until the event's end; 72 hours when it is not running.
    std::int64_t getDuration() const override;
    std::string getSaleButtonTemplateId() const override { return "TravelEventParisSaleIcon"; }
    bool shouldFinishOnExpire() const override { return false; }
    std::string getPurchaseExtraBenefitId() const override;
    JSONObject getSaleParameters() override;

    // Returns a copy of the event, or none while it is not among the active ones.
    std::optional<SaleBoardEvent> getMergeGameEvent() const;
    bool isSaleBought() const;
    bool isSaleBoughtOnCurrentEvent(const SaleBoardEvent& event) const;

protected:
    std::string offerSaleId() const override { return getSaleId(); }
    // Each call builds a new table, which the caller owns.
    std::unique_ptr<PayerOffers> newOfferTable() const override { return std::make_unique<OffersForDailyDeals>(); }
    JSONObject currentSaleParameters() override { return getSaleParameters(); }
};

}  // namespace bw
