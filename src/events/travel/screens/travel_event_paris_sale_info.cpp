/*
 * Decides when the Paris offer may start, how long it lasts and which variant of the daily-deal
 * table it shows. The event is looked up afresh among the active board events, while purchases
 * come from the sale history. The purchase ids come from whichever offer is correct at the time of
 * the call, so they can change as the player's state changes.
 */
#include "events/travel/screens/travel_event_paris_sale_info.h"

#include "config/remote/remote_config.h"
#include "game/economy/offers/player_daily_deals.h"
#include "record/holders/local_api.h"
#include "screens/economy/sales/sale_manager.h"

namespace bw {

bool TravelEventParisSaleInfo::isFeatureEnabled() {
    // The remote flag switches the offers off, so its value is inverted.
    return !RemoteConfig::getBool("features", "disableTravelEventOffers");
}

std::string TravelEventParisSaleInfo::getPurchaseId(std::int32_t) const {
    // The cast lets this const method call getCorrectOffer; with no offer the id is empty text.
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
    // With a running event this is the time left until its end, so it shrinks from call to call;
    // the 72 hours are a fixed length.
    return event ? event->endTime.timeSince(BackendTime::Now()) : 72 * kHourMs;
}

JSONObject TravelEventParisSaleInfo::getSaleParameters() {
    const std::int32_t total = totalSpend();
    const MergePlayerPtr& mergePlayer = LocalApi::Instance().currentPlayer();
    // The stored day counts from 1 and the variant from 0, so day 3 gives variant 2. Day 0 or no
    // player gives -1, which selects the fallback below.
    std::int32_t variant = (mergePlayer ? readDailyDeals(*mergePlayer).currentDailyDealsDay : 0) - 1;
    if (variant < 0) {
        const std::unique_ptr<PayerOffers> table = getPayerOffersBySaleId(getSaleId());
        const PayerGroup* group = table ? table->getPayerGroupByPaymentsSum(total) : nullptr;
        // Falls back to the last offer of the player's payer group: a group of 5 offers gives
        // variant 4. Without a table or a group it is variant 0.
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
    // Compares the sale's finish with the start of this run: a sale finished before the event
    // began belongs to an earlier run and does not count.
    return !own || event.startTime < own->timeSaleFinished;
}

bool TravelEventParisSaleInfo::isStartConditionFullFilled() {
    if (!isFeatureEnabled() || !getCorrectOffer() || !BackendTime::isTimeValid()) return false;
    const auto event = getMergeGameEvent();
    if (!event) return false;
    // The history entry is known to exist here, because isSaleBought has just found it. A purchase
    // from an earlier run lets the offer start again; one from this run blocks it.
    if (isSaleBought()) return !isSaleBoughtOnCurrentEvent(*event);
    return event->isActive;
}

}  // namespace bw
