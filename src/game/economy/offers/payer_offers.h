#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// One deal: a price point of the price list and the extra benefit it sells.
struct DailyOffer {
    BonusGift gift;
    std::string productId;
    // None when the product has no extra benefit of the asked id (the gift is then the product's own).
    std::optional<std::string> extraId;

    // None when the price list has no real-money product of that id.
    static std::optional<DailyOffer> create(const std::string& productId, const std::string& extraId);
    // The store product's price text; empty when the store has no such product.
    std::string getPrice() const;
    std::string toString() const { return extraId.value_or(""); }
};

// One spend group: its deals by day position and its range of total spending in dollars, both bounds included.
class PayerGroup {
public:
    PayerGroup(std::vector<DailyOffer> offers, bool isUnlimited, std::int32_t min, std::int32_t max)
        : offers(std::move(offers)), minPurchasesSum(min), maxPurchasesSum(max), isUnlimitedMaxSum(isUnlimited) {}

    std::vector<DailyOffer> offers;
    std::int32_t minPurchasesSum;
    std::int32_t maxPurchasesSum;
    bool isUnlimitedMaxSum;

    std::size_t offersCount() const { return offers.size(); }
    bool isBelongToThisGroup(std::int32_t sum) const;
    // None for a position outside the list.
    std::optional<DailyOffer> getOfferByDay(std::int32_t day) const;
    bool Equals(const PayerGroup* other) const;
    std::string toString() const;
};

// A table of spend groups, each a list of deals named by extra id.
class PayerOffers {
public:
    virtual ~PayerOffers() = default;

    std::vector<PayerGroup> payerGroups;
    // Extra id to price point.
    std::map<std::string, std::string> offersIdsDict;

    void init();
    // The deals of the ids in order; ids without a price point or product are dropped.
    std::vector<DailyOffer> generateOffersByIds(const std::vector<std::string>& extraIds) const;
    // The first group holding the sum; none for a negative sum.
    const PayerGroup* getPayerGroupByPaymentsSum(std::int32_t sum) const;
    const std::vector<PayerGroup>& getAllPayersGroup() const { return payerGroups; }

protected:
    virtual void initOffersDictionary() = 0;
    virtual void initPayerGroups() = 0;
};

// The daily-deal table: 22 extra ids over seven price points, six spend groups of eight deals.
class OffersForDailyDeals final : public PayerOffers {
protected:
    void initOffersDictionary() override;
    void initPayerGroups() override;
};

}  // namespace bw
