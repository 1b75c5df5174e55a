/*
 * Decides when the three starter-pack offers may start, chaining them through the sale history:
 * the second reads the first one's record, the third the second one's. The first also sets a
 * finished flag, cached in the process and kept in the preferences, which the second checks as
 * well.
 */
#include "screens/economy/sales/starter_pack_offers.h"

#include <optional>

#include "core/storage/key_value.h"
#include "game/economy/offers/offer_store.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/sale_services.h"

namespace bw {

namespace {

std::optional<bool>& hasSaleFinished() {
    // Cache of the stored flag kFinishedKey (written through on every change).
    static std::optional<bool> finished;
    return finished;
}

BackendTime now() {
    return BackendTime::Now();
}

}  // namespace

bool NewStarterPackSaleInfo::getHasSaleFinished() {
    std::optional<bool>& finished = hasSaleFinished();
    if (!finished) finished = KeyValue::readBool(kFinishedKey);
    return *finished;
}

void NewStarterPackSaleInfo::setHasSaleFinished(bool value) {
    // The getter fills the cache first, so the comparison is with the stored value even on first
    // use.
    if (getHasSaleFinished() == value) return;
    hasSaleFinished() = value;
    KeyValue::writeBool(kFinishedKey, value);
}

void NewStarterPackSaleInfo::forgetCachedFlag() {
    hasSaleFinished().reset();
}

bool NewStarterPackSaleInfo::isStartConditionFullFilled() {
    return SaleServices::current().playerLevel() >= 4 && !getHasSaleFinished();
}

void NewStarterPackSaleInfo::onSaleFinish() {
    setHasSaleFinished(true);
    ISaleInfo::onSaleFinish();
}

bool SuperStarterPackSaleInfo::isStartConditionFullFilled() {
    const SaleManager& sales = SaleManager::Instance();
    const std::optional<SaleHistoryInfo> starter =
        sales.getSaleHistoryInfo(std::string(NewStarterPackSaleInfo::kSaleId));
    // The bound is strict: with a finish at 10:00, 22:00 sharp still answers no.
    if (!starter || now() <= starter->timeSaleFinished + INTERVAL_AFTER_SIMPLE_STARTER_PACK) return false;
    if (starter->hasSaleBought || !NewStarterPackSaleInfo::getHasSaleFinished()) return false;
    const std::optional<SaleHistoryInfo> own = sales.getSaleHistoryInfo(getSaleId());
    // An own record with a finish time in the past bars another run; no record, or a time not yet
    // passed, does not.
    return !own || own->timeSaleFinished >= now();
}

bool UltimateValueDealInfo::isStartConditionFullFilled() {
    // Both time comparisons below depend on now(), so the answer is no until the time is valid.
    if (!BackendTime::isTimeValid()) return false;
    const std::optional<SaleHistoryInfo> super =
        SaleManager::Instance().getSaleHistoryInfo(std::string(SuperStarterPackSaleInfo::kSaleId));
    if (!super || super->timeSaleFinished >= now()) return false;
    // An account created at noon on day 0 passes just after noon on day 5.
    if (SaleServices::current().playerCreated() + TIME_SINCE_STARTED_PLAYING >= now()) return false;
    return !OfferStore::current().paymentStats().hasPayments();
}

std::optional<SaleLimit> UltimateValueDealInfo::saleLimits() const {
    return SaleManager::smallSalesLimit();
}

}  // namespace bw
