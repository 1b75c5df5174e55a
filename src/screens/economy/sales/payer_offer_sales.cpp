/*
 * Chooses the deal of the contextual offer and decides when it may start. A run's parameters, the
 * spend total and the variant, lead through a freshly built table to a spend group and then to one
 * deal, which supplies the product and the extra benefit. Once the offer has a history entry, its
 * stored parameters are used, so spending more during a run does not change the deal on sale.
 */
#include "screens/economy/sales/payer_offer_sales.h"

#include <algorithm>

#include "config/remote/remote_config.h"
#include "game/economy/offers/offer_store.h"
#include "screens/economy/sales/sale_manager.h"

namespace bw {

namespace {

BackendTime now() {
    return BackendTime::Now();
}

}  // namespace

JSONObject PayerOfferSale::saleParameters(std::int32_t totalCheck, std::int32_t variant) {
    JSONObject parameters;
    parameters.set(TOTAL_CHECK_PARAMETER, totalCheck);
    parameters.set(OFFER_VARIANT_PARAMETER, variant);
    return parameters;
}

std::int32_t PayerOfferSale::totalSpend() {
    return OfferStore::current().paymentStats().totalSpend;
}

// Fills one product per offer id; both variants of a group share it. Group "3" gives
// special_milestone_offer_3_1 and special_milestone_offer_3_2, both mapped to p_10.
void ContextualSaleData::initOffersDictionary() {
    const std::vector<std::pair<std::string, std::string>> groups = {
        {"1", "p_2"}, {"2", "p_5"}, {"3", "p_10"}, {"4", "p_20"}};
    for (const auto& [group, product] : groups) {
        for (const char* day : {"_1", "_2"}) offersIdsDict["special_milestone_offer_" + group + day] = product;
    }
}

void ContextualSaleData::initPayerGroups() {
    // The ids must match those built in initOffersDictionary, as the deals are made from them.
    const auto offers = [this](const std::string& group) {
        return generateOffersByIds(
            {"special_milestone_offer_" + group + "_1", "special_milestone_offer_" + group + "_2"});
    };
    payerGroups.emplace_back(offers("1"), false, 0, 5);
    payerGroups.emplace_back(offers("2"), false, 6, 10);
    payerGroups.emplace_back(offers("3"), false, 11, 20);
    payerGroups.emplace_back(offers("4"), true, 20, 20);
}

// The caller owns the table. It is initialised before it is handed out, since the lookups need its
// groups.
std::unique_ptr<PayerOffers> PayerOfferSale::getPayerOffersBySaleId(const std::string& id) const {
    if (id != offerSaleId()) return nullptr;
    std::unique_ptr<PayerOffers> table = newOfferTable();
    table->init();
    return table;
}

std::optional<DailyOffer> PayerOfferSale::getOfferBySaleParameters(const JSONObject& parameters) const {
    const std::unique_ptr<PayerOffers> table = getPayerOffersBySaleId(offerSaleId());
    if (!table) return std::nullopt;
    // The group belongs to the local table, so the deal is returned by value and outlives it.
    const PayerGroup* group = table->getPayerGroupByPaymentsSum(parameters.getInt(TOTAL_CHECK_PARAMETER));
    if (!group) return std::nullopt;
    std::optional<DailyOffer> offer = group->getOfferByDay(parameters.getInt(OFFER_VARIANT_PARAMETER));
    // A deal without an extra benefit id counts as no deal, because payments are matched to offers
    // by that id.
    if (!offer || !offer->extraId) return std::nullopt;
    return offer;
}

std::optional<DailyOffer> PayerOfferSale::getCorrectOffer() {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(offerSaleId());
    // An entry without parameters gives an empty object, not freshly computed ones.
    const JSONObject parameters = own ? own->customParameters.value_or(JSONObject()) : currentSaleParameters();
    return getOfferBySaleParameters(parameters);
}

// Keep the list ascending: isCorrectTaskNow takes the last element as the start of the regular
// steps.
const std::vector<std::int32_t> ContextualSaleInfo::requiredTasks = {28,  53,  70,  89,  108, 127,
                                                                     147, 166, 189, 208, 228, 250};

bool ContextualSaleInfo::isFeatureEnabled() {
    return !RemoteConfig::getBool("features", "disableContextualOffers");
}

std::string ContextualSaleInfo::getPurchaseId(std::int32_t) const {
    // The cast is needed because getCorrectOffer may call the non-const getSaleParameters.
    const auto offer = const_cast<ContextualSaleInfo*>(this)->getCorrectOffer();
    return offer ? offer->productId : "";
}

std::string ContextualSaleInfo::getPurchaseExtraBenefitId() const {
    const auto offer = const_cast<ContextualSaleInfo*>(this)->getCorrectOffer();
    return offer ? offer->extraId.value_or("") : "";
}

bool ContextualSaleInfo::isCorrectTaskNow() const {
    const std::optional<std::int32_t> done = SaleServices::current().doneMainTasks();
    if (!done) return false;
    const std::int32_t last = requiredTasks.back();
    // Past 250 a milestone comes every 15 tasks: 265 gives 15 % 15 = 0 and fits, while 270 gives
    // 20 % 15 = 5 and does not.
    if (*done > last) return (*done - last) % TASKS_INTERVAL == 0;
    return std::find(requiredTasks.begin(), requiredTasks.end(), *done) != requiredTasks.end();
}

JSONObject ContextualSaleInfo::getSaleParameters() {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    // Variant 0 is followed by 1, and 1 by 0; without a history entry the first run gets 0. This
    // must be read before the new run's parameters are stored.
    const bool lastWasFirst = own && own->customParameters.value_or(JSONObject()).getInt(OFFER_VARIANT_PARAMETER) == 0;
    return saleParameters(totalSpend(), lastWasFirst ? 1 : 0);
}

bool ContextualSaleInfo::isStartConditionFullFilled() {
    if (!isFeatureEnabled() || !getCorrectOffer()) return false;
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    // More than 12 hours must have passed since the stored finish time; exactly 12 is too early.
    // The manager's interval check, counted from the planned end, applies as well.
    if (own && own->timeSaleFinished + MIN_OFFERS_INTERVAL >= now()) return false;
    return isCorrectTaskNow();
}

}  // namespace bw
