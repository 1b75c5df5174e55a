/*
 * Builds a table of spend groups and picks the group, and within it the deal of a day, for a
 * player's total spending. init() first maps extra ids to price points, then builds the groups by
 * resolving their ids through that map and the current offer store. Gifts are copied into the
 * groups at that moment, so a store installed later affects them only after another init(). Price
 * texts are asked of the store at each call.
 */
#include "game/economy/offers/payer_offers.h"

#include <fmt/format.h>

#include "game/economy/offers/offer_store.h"

namespace bw {

std::optional<DailyOffer> DailyOffer::create(const std::string& productId, const std::string& extraId) {
    const std::optional<OfferProduct> product = OfferStore::current().paymentPurchaseById(productId);
    if (!product) return std::nullopt;
    DailyOffer offer;
    offer.productId = productId;
    // An unknown extra id still gives a deal, with the product's own benefit and extraId left
    // unset.
    if (const BonusGift* extra = product->extraBenefit(extraId)) {
        offer.gift = *extra;
        offer.extraId = extraId;
    } else {
        offer.gift = product->benefit;
    }
    return offer;
}

std::string DailyOffer::getPrice() const {
    return OfferStore::current().storePrice(productId).value_or("");
}

bool PayerGroup::isBelongToThisGroup(std::int32_t sum) const {
    // Both bounds count, so neighbouring groups share a value: 5 fits both 0 - 5 and 5 - 10.
    return sum >= minPurchasesSum && (isUnlimitedMaxSum || sum <= maxPurchasesSum);
}

std::optional<DailyOffer> PayerGroup::getOfferByDay(std::int32_t day) const {
    if (day < 0 || static_cast<std::size_t>(day) >= offers.size()) return std::nullopt;
    return offers[static_cast<std::size_t>(day)];
}

// Compares the ranges only: groups with different deals but the same range are equal, and null
// equals none.
bool PayerGroup::Equals(const PayerGroup* other) const {
    return other && other->minPurchasesSum == minPurchasesSum && other->maxPurchasesSum == maxPurchasesSum &&
           other->isUnlimitedMaxSum == isUnlimitedMaxSum;
}

std::string PayerGroup::toString() const {
    return isUnlimitedMaxSum ? fmt::format("{}+", minPurchasesSum)
                             : fmt::format("{} - {}", minPurchasesSum, maxPurchasesSum);
}

void PayerOffers::init() {
    // Clearing keeps a repeated init() from appending the groups again. The dictionary must be
    // filled before the groups, which look their ids up in it.
    offersIdsDict.clear();
    payerGroups.clear();
    initOffersDictionary();
    initPayerGroups();
}

std::vector<DailyOffer> PayerOffers::generateOffersByIds(const std::vector<std::string>& extraIds) const {
    std::vector<DailyOffer> offers;
    for (const std::string& id : extraIds) {
        const auto product = offersIdsDict.find(id);
        // A dropped id leaves no gap: the deals after it move up one day position.
        if (product == offersIdsDict.end()) continue;
        if (auto offer = DailyOffer::create(product->second, id)) offers.push_back(std::move(*offer));
    }
    return offers;
}

const PayerGroup* PayerOffers::getPayerGroupByPaymentsSum(std::int32_t sum) const {
    // List order settles shared bounds: 5 gives the 0 - 5 group, 6 the next one. The pointer is
    // stale after another init().
    for (const PayerGroup& group : payerGroups) {
        if (group.isBelongToThisGroup(sum)) return &group;
    }
    return nullptr;
}

void OffersForDailyDeals::initOffersDictionary() {
    const std::vector<std::pair<std::string, std::vector<std::string>>> pricePoints = {
        {"p_2", {"1_1", "1_2", "1_3"}},
        {"p_5", {"2_1", "2_2", "2_3"}},
        {"p_10", {"3_1", "3_2", "3_3"}},
        {"p_20", {"4_1", "4_2", "4_3"}},
        {"p_50", {"5_1", "5_2", "5_3_unlimited_energy"}},
        {"p_70", {"6_1", "6_2_unlimited_energy", "6_3"}},
        {"p_100", {"7_1", "7_2_unlimited_energy", "7_3", "7_4"}},
    };
    for (const auto& [product, ids] : pricePoints) {
        for (const std::string& id : ids) offersIdsDict["daily_offer_" + id] = product;
    }
}

void OffersForDailyDeals::initPayerGroups() {
    const auto offers = [this](std::vector<std::string> ids) {
        // The prefix must match the dictionary's keys: "2_3" becomes "daily_offer_2_3", which maps
        // to "p_5".
        for (std::string& id : ids) id = "daily_offer_" + id;
        return generateOffersByIds(ids);
    };
    payerGroups.emplace_back(offers({"2_3", "1_1", "3_3", "2_1", "1_2", "2_2", "3_1", "1_3"}), false, 0, 5);
    payerGroups.emplace_back(offers({"2_1", "4_2", "3_1", "2_3", "3_2", "4_1", "3_3", "2_2"}), false, 5, 10);
    payerGroups.emplace_back(offers({"4_2", "3_1", "4_3", "3_2", "5_2", "4_1", "3_3", "5_1"}), false, 10, 20);
    payerGroups.emplace_back(
        offers({"4_2", "5_1", "4_3", "6_1", "5_2", "4_1", "5_3_unlimited_energy", "6_2_unlimited_energy"}), false, 20,
        50);
    payerGroups.emplace_back(offers({"7_1", "5_3_unlimited_energy", "6_3", "5_2", "6_1", "7_2_unlimited_energy", "5_1",
                                     "6_2_unlimited_energy"}),
                             false, 50, 70);
    // "6_1" twice, as the table has it.
    payerGroups.emplace_back(
        offers({"7_2_unlimited_energy", "6_1", "7_4", "6_3", "7_1", "6_1", "7_3", "6_2_unlimited_energy"}), true, 70,
        100);
}

}  // namespace bw
