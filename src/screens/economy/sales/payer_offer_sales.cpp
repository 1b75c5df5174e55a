#include "screens/economy/sales/payer_offer_sales.h"

#include <algorithm>

#include "config/remote/remote_config.h"
#include "game/economy/offers/offer_store.h"
#include "game/economy/offers/player_daily_deals.h"
#include "record/holders/local_api.h"
#include "screens/economy/sales/sale_manager.h"

namespace bw {

namespace {

BackendTime now() {
    return BackendTime::Now();
}

JSONObject saleParameters(std::int32_t totalCheck, std::int32_t variant) {
    JSONObject parameters;
    parameters.set(TOTAL_CHECK_PARAMETER, totalCheck);
    parameters.set(OFFER_VARIANT_PARAMETER, variant);
    return parameters;
}

std::int32_t totalSpend() {
    return OfferStore::current().paymentStats().totalSpend;
}

}  // namespace

void ContextualSaleData::initOffersDictionary() {
    const std::vector<std::pair<std::string, std::string>> groups = {
        {"1", "p_2"}, {"2", "p_5"}, {"3", "p_10"}, {"4", "p_20"}};
    for (const auto& [group, product] : groups) {
        for (const char* day : {"_1", "_2"}) offersIdsDict["special_milestone_offer_" + group + day] = product;
    }
}

void ContextualSaleData::initPayerGroups() {
    const auto offers = [this](const std::string& group) {
        return generateOffersByIds(
            {"special_milestone_offer_" + group + "_1", "special_milestone_offer_" + group + "_2"});
    };
    payerGroups.emplace_back(offers("1"), false, 0, 5);
    payerGroups.emplace_back(offers("2"), false, 6, 10);
    payerGroups.emplace_back(offers("3"), false, 11, 20);
    payerGroups.emplace_back(offers("4"), true, 20, 20);
}

std::unique_ptr<PayerOffers> PayerOfferSale::getPayerOffersBySaleId(const std::string& id) const {
    if (id != offerSaleId()) return nullptr;
    std::unique_ptr<PayerOffers> table = newOfferTable();
    table->init();
    return table;
}

std::optional<DailyOffer> PayerOfferSale::getOfferBySaleParameters(const JSONObject& parameters) const {
    const std::unique_ptr<PayerOffers> table = getPayerOffersBySaleId(offerSaleId());
    if (!table) return std::nullopt;
    const PayerGroup* group = table->getPayerGroupByPaymentsSum(parameters.getInt(TOTAL_CHECK_PARAMETER));
    if (!group) return std::nullopt;
    std::optional<DailyOffer> offer = group->getOfferByDay(parameters.getInt(OFFER_VARIANT_PARAMETER));
    if (!offer || !offer->extraId) return std::nullopt;
    return offer;
}

std::optional<DailyOffer> PayerOfferSale::getCorrectOffer() {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(offerSaleId());
    const JSONObject parameters = own ? own->customParameters.value_or(JSONObject()) : currentSaleParameters();
    return getOfferBySaleParameters(parameters);
}

const std::vector<std::int32_t> ContextualSaleInfo::requiredTasks = {28,  53,  70,  89,  108, 127,
                                                                     147, 166, 189, 208, 228, 250};

bool ContextualSaleInfo::isFeatureEnabled() {
    return !RemoteConfig::getBool("features", "disableContextualOffers");
}

std::string ContextualSaleInfo::getPurchaseId(std::int32_t) const {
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
    if (*done > last) return (*done - last) % TASKS_INTERVAL == 0;
    return std::find(requiredTasks.begin(), requiredTasks.end(), *done) != requiredTasks.end();
}

JSONObject ContextualSaleInfo::getSaleParameters() {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    const bool lastWasFirst = own && own->customParameters.value_or(JSONObject()).getInt(OFFER_VARIANT_PARAMETER) == 0;
    return saleParameters(totalSpend(), lastWasFirst ? 1 : 0);
}

bool ContextualSaleInfo::isStartConditionFullFilled() {
    if (!isFeatureEnabled() || !getCorrectOffer()) return false;
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    if (own && own->timeSaleFinished + MIN_OFFERS_INTERVAL >= now()) return false;
    return isCorrectTaskNow();
}

bool TravelEventParisSaleInfo::isFeatureEnabled() {
    return !RemoteConfig::getBool("features", "disableTravelEventOffers");
}

std::string TravelEventParisSaleInfo::getPurchaseId(std::int32_t) const {
    const auto offer = const_cast<TravelEventParisSaleInfo*>(this)->getCorrectOffer();
    return offer ? offer->productId : "";
}

std::string TravelEventParisSaleInfo::getPurchaseExtraBenefitId() const {
    const auto offer = const_cast<TravelEventParisSaleInfo*>(this)->getCorrectOffer();
    return offer ? offer->extraId.value_or("") : "";
}

std::optional<SaleBoardEvent> TravelEventParisSaleInfo::getMergeGameEvent() const {
    for (const SaleBoardEvent& event : SaleServices::current().activeBoardEvents()) {
        if (event.eventId == travelEventId) return event;
    }
    return std::nullopt;
}

std::int64_t TravelEventParisSaleInfo::getDuration() const {
    const auto event = getMergeGameEvent();
    return event ? event->endTime.timeSince(now()) : 72 * kHourMs;
}

JSONObject TravelEventParisSaleInfo::getSaleParameters() {
    const std::int32_t total = totalSpend();
    const MergePlayerPtr& mergePlayer = LocalApi::Instance().currentPlayer();
    std::int32_t variant = (mergePlayer ? readDailyDeals(*mergePlayer).currentDailyDealsDay : 0) - 1;
    if (variant < 0) {
        const std::unique_ptr<PayerOffers> table = getPayerOffersBySaleId(getSaleId());
        const PayerGroup* group = table ? table->getPayerGroupByPaymentsSum(total) : nullptr;
        variant = group ? static_cast<std::int32_t>(group->offersCount()) - 1 : 0;
    }
    return saleParameters(total, variant);
}

bool TravelEventParisSaleInfo::isSaleBought() const {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    return own && own->hasSaleBought;
}

bool TravelEventParisSaleInfo::isSaleBoughtOnCurrentEvent(const SaleBoardEvent& event) const {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    return !own || event.startTime < own->timeSaleFinished;
}

bool TravelEventParisSaleInfo::isStartConditionFullFilled() {
    if (!isFeatureEnabled() || !getCorrectOffer() || !BackendTime::isTimeValid()) return false;
    const auto event = getMergeGameEvent();
    if (!event) return false;
    if (isSaleBought()) return !isSaleBoughtOnCurrentEvent(*event);
    return event->isActive;
}

}  // namespace bw
