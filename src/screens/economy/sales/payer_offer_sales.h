#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/offers/payer_offers.h"
#include "screens/economy/sales/sale_info.h"
#include "screens/economy/sales/sale_services.h"

namespace bw {

// The contextual offer's own table: two deals per spend group, "special_milestone_offer_" ids.
class ContextualSaleData final : public PayerOffers {
protected:
    void initOffersDictionary() override;
    void initPayerGroups() override;
};

inline constexpr std::string_view TOTAL_CHECK_PARAMETER = "totalCheck";
inline constexpr std::string_view OFFER_VARIANT_PARAMETER = "variant";

// What the contextual and travel-event offers share: a deal chosen from a spend-group table by the parameters
// {"totalCheck", "variant"} of the offer's run.
class PayerOfferSale {
public:
    virtual ~PayerOfferSale() = default;

    // The deal the offer sells, or none.
    std::optional<DailyOffer> getCorrectOffer();
    std::optional<DailyOffer> getOfferBySaleParameters(const JSONObject& parameters) const;
    // The table under that id, freshly initialised; none for an unknown id.
    std::unique_ptr<PayerOffers> getPayerOffersBySaleId(const std::string& id) const;

protected:
    // A run's parameters: the spend group's total and the deal's variant.
    static JSONObject saleParameters(std::int32_t totalCheck, std::int32_t variant);
    // The player's real-money spend so far.
    static std::int32_t totalSpend();

    virtual std::string offerSaleId() const = 0;
    virtual std::unique_ptr<PayerOffers> newOfferTable() const = 0;
    virtual JSONObject currentSaleParameters() = 0;
};

// The contextual offer (not registered): a day at the milestones of done map tasks, again 12 hours after its
// finish, alternating its two variants.
class ContextualSaleInfo final : public SaleDefinition<ContextualSaleInfo>, public PayerOfferSale {
public:
    static constexpr std::string_view kSaleId = "ContextualSale";
    static constexpr std::int64_t MIN_OFFERS_INTERVAL = 43'200'000;
    static constexpr std::int32_t TASKS_INTERVAL = 15;
    static const std::vector<std::int32_t> requiredTasks;

    static bool isFeatureEnabled();

    SaleType getSaleType() const override { return SaleType::ContextualSale; }
    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getSaleTitle() const override { return ""; }
    std::string getPurchaseId(std::int32_t purchaseIndex) const override;
    bool isStartConditionFullFilled() override;
    std::int64_t getDuration() const override { return 24 * kHourMs; }
    std::int64_t getSameSaleInterval() const override { return 12 * kHourMs; }
    std::string getSaleButtonTemplateId() const override { return "ContextualSaleIcon"; }
    bool shouldFinishOnExpire() const override { return false; }
    std::string getPurchaseExtraBenefitId() const override;
    JSONObject getSaleParameters() override;

    bool isCorrectTaskNow() const;

protected:
    std::string offerSaleId() const override { return getSaleId(); }
    std::unique_ptr<PayerOffers> newOfferTable() const override { return std::make_unique<ContextualSaleData>(); }
    JSONObject currentSaleParameters() override { return getSaleParameters(); }
};

}  // namespace bw
