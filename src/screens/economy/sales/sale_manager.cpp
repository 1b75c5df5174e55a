/*
 * Runs the timed offers from registration to finish. Registered factories become available offers,
 * the saved ones are restored from storage, and getActiveSales then does the regular work: it ends
 * expired offers, refreshes statuses and starts new ones while there is room. Active offers live
 * in memory and in secured storage, their history in the player record, and the last planned end
 * and pop-up times in plain key-value storage. A start or finish must keep these in step, so go
 * through startNewSale and finishActiveSale rather than editing the active list.
 */
#include "screens/economy/sales/sale_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/game_features.h"
#include "config/remote/remote_config.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/offers/offer_store.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "screens/economy/sales/decor_sale_offers.h"
#include "screens/economy/sales/energy_sale_offers.h"
#include "screens/economy/sales/payer_offer_sales.h"
#include "screens/economy/sales/sale_services.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "shell/loading_scene/load_game.h"

namespace bw {

namespace {

template <class T>
SaleManager::SaleFactoryResultDelegate createNewSale() {
    return [] { return std::static_pointer_cast<ISaleFactory>(std::make_shared<T>()); };
}

BackendTime now() {
    return BackendTime::Now();
}

// For "smallSale" the first key is limits.smallSale.maxHighestCheck. Without a configured value
// the limits are 10 dollars and 72 hours; a configured 0 switches that limit off.
SaleLimit limitFromConfig(std::string_view name) {
    SaleLimit limit;
    limit.maxHighestCheck = RemoteConfig::getInt("sales", fmt::format("limits.{}.maxHighestCheck", name), 10);
    limit.minHoursSinceInApp = RemoteConfig::getInt("sales", fmt::format("limits.{}.minHoursSinceInApp", name), 72);
    return limit;
}

}  // namespace

// The order of this list is the order in which offers get a free slot, so an earlier entry wins
// when several could start. Only factories are stored here; the offers are made in registerSale.
SaleManager::SaleManager() {
    salesToRegister_ = {
        {std::string(NewStarterPackSaleInfo::kSaleId), createNewSale<NewStarterPackSaleInfo>()},
        {std::string(SuperStarterPackSaleInfo::kSaleId), createNewSale<SuperStarterPackSaleInfo>()},
        {std::string(UltimateValueDealInfo::kSaleId), createNewSale<UltimateValueDealInfo>()},
    };
#if BW_DEV_BUILD
    // Read once per manager, so a change of the setting needs a new manager to take effect.
    if (registersDormantOffers()) {
        engine::Log::log("[SaleManager] The dormant offers are registered too (dev.sales.dormantOffers)");
        salesToRegister_.insert(
            salesToRegister_.end(),
            {
                {std::string(FlashEnergySaleInfo::kSaleId), createNewSale<FlashEnergySaleInfo>()},
                {std::string(SuperEnergySaleInfo::kSaleId), createNewSale<SuperEnergySaleInfo>()},
                {std::string(PetLoverSaleOrchidInfo::kSaleId), createNewSale<PetLoverSaleOrchidInfo>()},
                {std::string(PetLoverSaleDogInfo::kSaleId), createNewSale<PetLoverSaleDogInfo>()},
                {std::string(InteriorDecoratorSaleInfo::kSaleId), createNewSale<InteriorDecoratorSaleInfo>()},
                {std::string(ContextualSaleInfo::kSaleId), createNewSale<ContextualSaleInfo>()},
            });
        salesToRegister_.insert(salesToRegister_.end(), dormantEventSales().begin(), dormantEventSales().end());
    }
#endif
}

#if BW_DEV_BUILD
bool SaleManager::registersDormantOffers() {
    return engine::Settings::get("dev.sales.dormantOffers").value_or("") == "on";
}

// Adding a known id replaces its factory but keeps its place, so repeated installs neither
// duplicate an offer nor change its priority.
void SaleManager::addDormantEventSale(std::string id, SaleFactoryResultDelegate make) {
    auto& sales = dormantEventSales();
    const auto known = std::find_if(sales.begin(), sales.end(), [&](const auto& sale) { return sale.first == id; });
    if (known != sales.end())
        known->second = std::move(make);
    else
        sales.emplace_back(std::move(id), std::move(make));
}

std::vector<std::pair<std::string, SaleManager::SaleFactoryResultDelegate>>& SaleManager::dormantEventSales() {
    // Registry: the events add their dormant offers when they are installed; each manager made after reads them.
    static std::vector<std::pair<std::string, SaleFactoryResultDelegate>> sales;
    return sales;
}
#endif

bool SaleManager::isFeatureEnabled() {
    return GameFeatures::salesFeature();
}

// Must run on a manager held by a shared_ptr, because the routine and the event callbacks keep
// weak references to it.
void SaleManager::init() {
    availableSales_.clear();
    // An existing but empty list marks the manager as initialised; without it getActiveSales
    // returns nothing.
    availableSalesPriorityList_.emplace();
    if (!isFeatureEnabled()) return;
    // Registration comes before the storage read, since restoring looks each saved offer up among
    // the available ones.
    registerSales();
    EachSecond::startRoutine(readStorageData());
    SaleServices::current().subscribeBoardEvents(
        LocalApi::Instance().ManagersContext(),
        [weak = weak_from_this()](const std::vector<std::string>& ids) {
            if (const auto alive = weak.lock()) alive->onMergeEventFinished(ids);
        },
        [weak = weak_from_this()](const std::vector<std::string>& ids) {
            if (const auto alive = weak.lock()) alive->onMergeEventExtended(ids);
        });
}

void SaleManager::registerSales() {
    salesStatuses_.clear();
    for (const auto& [id, make] : salesToRegister_) salesStatuses_[id] = true;
    for (const auto& [id, make] : salesToRegister_) {
        if (salesStatuses_[id]) registerSale(id);
    }
}

void SaleManager::registerSale(const std::string& id) {
    const auto entry = std::find_if(salesToRegister_.begin(), salesToRegister_.end(),
                                    [&](const auto& candidate) { return candidate.first == id; });
    if (entry == salesToRegister_.end()) return;
    // The offer must be available before its status is asked for: getSaleStatusById finds it
    // through this list and would otherwise report NotAvailable.
    availableSales_.emplace_back(id, entry->second());
    availableSalesPriorityList_->emplace_back(id, getSaleStatusById(id));
}

engine::Routine SaleManager::readStorageData() {
    // Taken before the wait, because the manager may be destroyed or replaced while the read is
    // pending; nothing of it is touched afterwards until the lock succeeds.
    const auto weak = weak_from_this();
    JsonResource::Result<SaleRestartInfoContainer> result;
    co_await SecuredKeyValue::readAsync(STORAGE_SALE_RESTART_INFO, result);
    const auto alive = weak.lock();
    if (!alive || !alive->isInstanceActive()) co_return;
    if (result.value) alive->restoreActiveSales(*result.value);
    // Set even when nothing was stored or the read failed, so that a player without saved offers
    // can still get new ones.
    alive->restoreDone_ = true;
}

void SaleManager::restoreActiveSales(const SaleRestartInfoContainer& container) {
    saleInfoContainer_ = container;
    lastSaleEnd_.clear();
    activeSales_.clear();
    // Keeps one end time per saved entry in the same order, so index i below means the same offer
    // in both lists.
    for (const SaleRestartInfo& entry : container.salesInfoList) lastSaleEnd_.push_back(entry.timeTillSaleEnd);
    for (std::size_t i = 0; i < container.salesInfoList.size(); ++i) {
        const auto info = getSaleInfoById(container.salesInfoList[i].saleId);
        // Entries whose offer is not registered or whose end is not set are dropped. One already
        // past its end is still restored, and the next expiry pass deals with it.
        if (info && lastSaleEnd_[i].isTimeSet()) activeSales_.push_back(std::make_shared<Sale>(info, lastSaleEnd_[i]));
    }
}

// More than a getter: a call can finish offers and start new ones. Expired offers go first to free
// their slots, then statuses are computed against the new count, and only then are offers started.
std::vector<SalePtr> SaleManager::getActiveSales() {
    if (LoadGame::isTimeInvalid() || !availableSalesPriorityList_) return {};
    // Starting an offer now would write the active list over the saved one before it had been
    // read.
    if (!restoreDone_) return activeSales_;
    finishActiveSaleIfNeeded();
    updateSalesStatuses();
    if (activeSales_.size() >= MAX_ACTIVE_SALES_COUNT) return activeSales_;
    generateAllAvailableSells();
    return activeSales_;
}

void SaleManager::finishActiveSaleIfNeeded() {
    // A copy, because finishActiveSale replaces the member list during the loop.
    const std::vector<SalePtr> active = activeSales_;
    for (const SalePtr& sale : active) {
        // An offer is still active at exactly its end time and ends only after it. Without a valid
        // clock nothing expires.
        if (BackendTime::isTimeValid() && now() > sale->endTime && sale->info->shouldFinishOnExpire())
            finishActiveSale(sale);
    }
}

void SaleManager::updateSalesStatuses() {
    for (const auto& available : availableSales_) {
        const std::string& id = available.first;
        const SaleStatus status = getSaleStatusById(id);
        auto& list = *availableSalesPriorityList_;
        // Statuses are changed in place so that the priority order from registration is kept.
        const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == id; });
        if (entry == list.end()) {
            list.emplace_back(id, status);
        } else {
            entry->second = status;
        }
    }
}

// NotAvailable means the limits or the offer's own condition fail. Otherwise it is Visible while a
// slot is free; with the slots full, the active offers stay Visible and the others become StandBy.
// The repeat interval is not part of the status, so a Visible offer may still be refused by
// canStartSale.
SaleStatus SaleManager::getSaleStatusById(const std::string& id) const {
    const auto info = getSaleInfoById(id);
    if (!info || !isStartConditionFullFilled(info)) return SaleStatus::NotAvailable;
    if (activeSales_.size() < MAX_ACTIVE_SALES_COUNT) return SaleStatus::Visible;
    return getActiveSaleById(id) ? SaleStatus::Visible : SaleStatus::StandBy;
}

// Gives the status of the last refresh and does not compute a new one.
std::optional<SaleStatus> SaleManager::lastSaleStatus(const std::string& id) const {
    if (!availableSalesPriorityList_) return std::nullopt;
    for (const auto& [entryId, status] : *availableSalesPriorityList_) {
        if (entryId == id) return status;
    }
    return std::nullopt;
}

void SaleManager::generateAllAvailableSells() {
    const auto list = *availableSalesPriorityList_;
    for (const auto& [id, status] : list) {
        // The count is read again on each pass because a start adds to it: with one active offer
        // another may start, with two the loop stops.
        if (activeSales_.size() > 1) break;
        if (const auto info = getSaleInfoToStart(id)) startNewSale(info, now() + info->getDuration());
    }
}

std::shared_ptr<ISaleInfo> SaleManager::getSaleInfoToStart(const std::string& id) {
    const std::optional<SaleStatus> status = lastSaleStatus(id);
    // NotAvailable passes here, as canStartSale asks the condition again with current data.
    if (!status || *status == SaleStatus::StandBy) return nullptr;
    const auto info = getSaleInfoById(id);
    if (!info || getActiveSaleById(id) || !canStartSale(id)) return nullptr;
    // Checked last, so the warning concerns only offers that could otherwise start.
    return hasPriceListPurchase(*info) ? info : nullptr;
}

bool SaleManager::hasPriceListPurchase(const ISaleInfo& info) {
    if (OfferStore::current().paymentPurchaseById(info.getPurchaseId(0))) return true;
    // The insert succeeds once per id, which keeps the regular calls from repeating the warning.
    if (loggedWithoutPurchase_.insert(info.getSaleId()).second) {
        engine::Log::warning(fmt::format("[SaleManager] {} does not start: the price list has no purchase {}",
                                         info.getSaleId(), info.getPurchaseId(0)));
    }
    return false;
}

bool SaleManager::canStartSale(const std::string& id) const {
    const auto info = getSaleInfoById(id);
    return info && canStartSale(info);
}

bool SaleManager::canStartSale(const std::shared_ptr<ISaleInfo>& info) const {
    if (!isFeatureEnabled() || !isStartConditionFullFilled(info)) return false;
    const std::int64_t interval = info->getSameSaleInterval();
    // The time counts from the planned end, even after an early purchase. An energy offer started
    // at 10:00 has its end stored as 11:00; bought at 10:20, it can return at 11:00 the next day.
    // Until the planned end the difference is negative and fails as well.
    return interval <= 0 || getTimeSinceLastSale(*info) >= interval;
}

// The general spending limits come before the offer's own condition, so an offer over them is not
// asked at all.
bool SaleManager::isStartConditionFullFilled(const std::shared_ptr<ISaleInfo>& info) const {
    if (const std::optional<SaleLimit> limits = info->saleLimits()) {
        const PaymentStats payments = OfferStore::current().paymentStats();
        // With a limit of 10, a highest payment of 10 passes and 11 does not.
        if (limits->maxHighestCheck > 0 && payments.highestCheck > limits->maxHighestCheck) return false;
        // A last payment time of 0 skips the waiting time. The product is computed in 64 bits
        // because kHourMs is, so 72 hours gives 259,200,000 ms.
        if (limits->minHoursSinceInApp > 0 && payments.lastPaymentTime > 0 &&
            now().asBackendTime() - payments.lastPaymentTime < limits->minHoursSinceInApp * kHourMs)
            return false;
    }
    return info->isStartConditionFullFilled();
}

void SaleManager::startNewSale(const std::shared_ptr<ISaleInfo>& info, BackendTime endTime) {
    info->onSaleStart();
    const BackendTime fixed = info->getFixedEndTime();
    // A fixed end time, where the offer has one, wins over now plus duration.
    const BackendTime end = fixed.isTimeSet() ? fixed : endTime;
    activeSales_.push_back(std::make_shared<Sale>(info, end));
    SaleHistory history = currentHistory();
    if (history.isContainsSale(info->getSaleId())) {
        // A known offer gets only new parameters here; the planned end is handed to the history
        // just for a first entry. The parameters are computed before the history is updated, so
        // the contextual offer still sees its previous variant.
        history.addCustomParameters(info->getSaleId(), info->getSaleParameters());
    } else {
        history.addNewHistoryInfo(info->getSaleId(), end, info->getSaleParameters());
    }
    updateSaleHistory(history);
    writeSale();
    lastSaleEnd_.push_back(end);
    // Stored at the start rather than the finish, which is what makes the repeat interval run from
    // the planned end.
    commitSaleInfoLastTime(*info, end);
}

void SaleManager::finishActiveSale(const SalePtr& sale) {
    if (!sale) return;
    std::vector<SalePtr> remaining;
    std::vector<SalePtr> finished;
    for (const SalePtr& active : activeSales_) {
        // Compared by id, not by pointer, so a different Sale object for the same offer ends it
        // too.
        if (active->info->getSaleId() == sale->info->getSaleId()) {
            finished.push_back(active);
        } else {
            remaining.push_back(active);
        }
    }
    // The list is replaced before the hooks run, so hooks and listeners already find the offer
    // inactive and may ask the manager about it.
    activeSales_ = std::move(remaining);
    for (const SalePtr& done : finished) {
        done->info->onSaleFinish();
        saleFinished_.emit(done);
    }
    // Saved after the removal, so the finished offer is not restored at the next launch.
    writeSale();
}

void SaleManager::endSaleIfItIsActive(const std::string& productId, const std::optional<std::string>& extraId) {
    if (activeSales_.empty() || !extraId) return;
    const std::vector<SalePtr> active = activeSales_;
    for (const SalePtr& sale : active) {
        // Both ids must match, because offers can share a product: the dog and interior offers
        // both sell p_5 and differ only in their extra benefit.
        if (sale->info->getPurchaseId(0) != productId || *extraId != sale->info->getPurchaseExtraBenefitId()) continue;
        finishActiveSale(sale);
        saveSaleState(*sale->info, OfferState::Conversion);
    }
}

// Returns the registered object itself, so all users of an offer share one definition; null for an
// id that is not registered.
std::shared_ptr<ISaleInfo> SaleManager::getSaleInfoById(const std::string& id) const {
    for (const auto& [entryId, factory] : availableSales_) {
        if (entryId == id) return factory->getSaleInfo();
    }
    return nullptr;
}

SalePtr SaleManager::getActiveSaleById(const std::string& id) const {
    for (const SalePtr& sale : activeSales_) {
        if (sale->info->getSaleId() == id) return sale;
    }
    return nullptr;
}

// Does not force a start: it runs the regular pass, which may also start offers of other types,
// and returns the first offer of this type that is then active, or null.
SalePtr SaleManager::tryToStartSaleByType(SaleType type) {
    for (const auto& [id, factory] : availableSales_) {
        if (factory->getSaleType() != type) continue;
        getActiveSales();
        if (SalePtr sale = getActiveSaleById(id)) return sale;
    }
    return nullptr;
}

bool SaleManager::isTimeToShowPopUp(const Sale& sale) const {
    // The default interval of -1 is below any elapsed time of 0 or more. An offer with no stored
    // pop-up time counts from 0.
    return sale.info->getPopUpInterval() < getTimeSinceLastPopUp(*sale.info);
}

void SaleManager::commitSaleInfoLastPopUp(const Sale& sale) const {
    KeyValue::writeLong(storageKey(sale.info->getSaleId(), "popup"), now().asBackendTime());
}

// Logs the showing only; the time that isTimeToShowPopUp relies on is stored by
// commitSaleInfoLastPopUp.
void SaleManager::onSalePopUpOpened(const std::shared_ptr<ISaleInfo>& info) const {
    if (!info) {
        engine::Log::exception("Sale info missing");
        return;
    }
    saveSaleState(*info, OfferState::ShowOffer);
}

void SaleManager::saveSaleState(const ISaleInfo& info, OfferState state) const {
    const std::string purchaseId = info.getPurchaseId(0);
    // The log key joins both ids, for example PetLoverSaleOrchid::p_2.
    SaleServices::current().logOfferState(info.getSaleId() + "::" + purchaseId, purchaseId, state);
}

std::optional<SalePurchaseInfo> SaleManager::getSalePurchaseInfo(const ISaleInfo& info) const {
    const std::string productId = info.getPurchaseId(0);
    const std::optional<OfferProduct> purchase = OfferStore::current().paymentPurchaseById(productId);
    if (!purchase) {
        engine::Log::error(
            fmt::format("[SaleManager] the price list has no purchase {} for {}", productId, info.getSaleId()));
        return std::nullopt;
    }
    SalePurchaseInfo result;
    result.saleId = info.getSaleId();
    result.extraId = info.getPurchaseExtraBenefitId();
    result.productId = productId;
    const BonusGift* extra = purchase->extraBenefit(result.extraId);
    // The offer's own gift replaces the normal benefit of the purchase, which is the fallback when
    // the purchase has no gift under that id.
    result.saleBenefit = extra ? *extra : purchase->benefit;
    result.concreteProductPrice = OfferStore::current().storePrice(productId);
    return result;
}

std::optional<std::string> SaleManager::getPrice(const ISaleInfo& info, std::int32_t purchaseIndex) {
    return OfferStore::current().storePrice(info.getPurchaseId(purchaseIndex));
}

std::optional<std::string> SaleManager::getOldPrice(const ISaleInfo& info, std::int32_t purchaseIndex) {
    const std::optional<std::string> oldId = info.getOldPriceId(purchaseIndex);
    if (!oldId) return std::nullopt;
    return OfferStore::current().storePrice(*oldId);
}

SaleHistory SaleManager::currentHistory() const {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    return player ? readSaleHistory(*player) : SaleHistory();
}

std::optional<SaleHistoryInfo> SaleManager::getSaleHistoryInfo(const std::string& id) const {
    const SaleHistory history = currentHistory();
    const SaleHistoryInfo* info = history.getSaleInfoById(id);
    // Copied out because the pointer leads into the local history, which ends with this call.
    return info ? std::optional<SaleHistoryInfo>(*info) : std::nullopt;
}

// Changes one entry in a fresh copy of the player's history and queues the whole history, so do
// not hold an older copy and write it back later.
void SaleManager::setSaleFinishedTime(BackendTime time, const std::string& id) {
    SaleHistory history = currentHistory();
    history.setSaleFinishedTime(time, id);
    updateSaleHistory(history);
}

void SaleManager::setSaleBought(bool flag, const std::string& id) {
    SaleHistory history = currentHistory();
    history.setSaleBought(flag, id);
    updateSaleHistory(history);
}

void SaleManager::updateSaleHistory(const SaleHistory& history) {
    queuePendingAction(std::make_shared<UpdateSaleHistoryAction>(history), PendingActionMode::SaveImmediately);
}

// Writes the full active list each time, so an offer missing from memory also disappears from
// storage. Id and end time suffice, as the definition comes back from the registered offers.
void SaleManager::writeSale() const {
    SaleRestartInfoContainer container;
    for (const SalePtr& sale : activeSales_) {
        SaleRestartInfo entry;
        entry.saleId = sale->info->getSaleId();
        entry.timeTillSaleEnd = sale->endTime;
        container.salesInfoList.push_back(std::move(entry));
    }
    SecuredKeyValue::writeAsyncLater(std::string(STORAGE_SALE_RESTART_INFO), container);
}

// Readers and writers share this format; changing it would lose the stored times. The id
// FlashEnergySale with "end" gives the prefix followed by FlashEnergySale.end.
std::string SaleManager::storageKey(const std::string& id, std::string_view suffix) {
    return fmt::format("{}{}.{}", Storage_LastSalePrefix, id, suffix);
}

void SaleManager::commitSaleInfoLastTime(const ISaleInfo& info, BackendTime endTime) const {
    KeyValue::writeLong(storageKey(info.getSaleId(), "end"), endTime.asBackendTime());
}

// Negative while the planned end is still ahead; without a stored end it is the full current
// backend time.
std::int64_t SaleManager::getTimeSinceLastSale(const ISaleInfo& info) const {
    return now().asBackendTime() - KeyValue::readLong(storageKey(info.getSaleId(), "end"), 0);
}

std::int64_t SaleManager::getTimeSinceLastPopUp(const ISaleInfo& info) const {
    return now().asBackendTime() - KeyValue::readLong(storageKey(info.getSaleId(), "popup"), 0);
}

// Covers the registered offers only and reads planned ends, so the result can lie in the future.
// With nothing stored it is built from 0.
BackendTime SaleManager::timeOfTheLastSaleEnd(const std::optional<std::string>& idToExclude) const {
    std::int64_t latest = 0;
    for (const auto& [id, factory] : availableSales_) {
        if (idToExclude && id == *idToExclude) continue;
        latest = std::max(latest, KeyValue::readLong(storageKey(id, "end"), 0));
    }
    return BackendTime::createFromBackendTime(latest);
}

bool SaleManager::isSaleActive(const std::string& id) {
    if (!isFeatureEnabled()) return false;
    // This goes through the regular pass, so even this question can finish or start offers.
    const std::vector<SalePtr> active = getActiveSales();
    return std::any_of(active.begin(), active.end(),
                       [&](const SalePtr& sale) { return sale->info->getSaleId() == id; });
}

SaleLimit SaleManager::smallSalesLimit() {
    return limitFromConfig("smallSale");
}

SaleLimit SaleManager::energySaleLimit() {
    return limitFromConfig("energySale");
}

bool SaleManager::levelIsAppropriate() {
    // Level 9 is the first that fits.
    return SaleServices::current().playerLevel() > 8;
}

void SaleManager::onMergeEventFinished(const std::vector<std::string>& saleIds) {
    for (const std::string& id : saleIds) {
        // Ends the offer whatever its end time; ids without an active offer are skipped.
        if (SalePtr sale = getActiveSaleById(id)) finishActiveSale(sale);
    }
}

void SaleManager::onMergeEventExtended(const std::vector<std::string>& saleIds) {
    for (const std::string& id : saleIds) updateActiveSaleEndTime(id);
}

void SaleManager::updateActiveSaleEndTime(const std::string& id) {
    const SalePtr sale = getActiveSaleById(id);
    if (!sale) return;
    // The full duration is counted again from now, not added to the old end: with 5 of 24 hours
    // left, the new end is 24 hours away, not 29. The Sale object is shared, so its other holders
    // see the new end too.
    sale->endTime = now() + sale->info->getDuration();
    SaleHistory history = currentHistory();
    // Here the history's finish time holds the new planned end, still ahead; the default
    // onSaleFinish later overwrites it with the actual time.
    history.setSaleFinishedTime(sale->endTime, id);
    updateSaleHistory(history);
    writeSale();
}

void buySalePurchase(const ISaleInfo& sale, RefererCategory referer, std::function<void(bool)> signalOnPurchaseEnd,
                     std::int32_t purchaseIndex) {
    const std::optional<SalePurchaseInfo> info = SaleManager::Instance().getSalePurchaseInfo(sale);
    if (!info) {
        // The caller is answered even when no purchase was begun, so one waiting for the result is
        // not left hanging.
        if (signalOnPurchaseEnd) signalOnPurchaseEnd(false);
        return;
    }
    OfferPayment payment{info->productId, info->extraId, referer, info->saleId};
    // The ids are copied for the callback, which may run after the sale reference has gone.
    const std::string saleId = info->saleId;
    const std::string purchaseId = sale.getPurchaseId(purchaseIndex);
    OfferStore::current().buy(payment, [saleId, purchaseId, done = std::move(signalOnPurchaseEnd)](bool success) {
        if (success) SaleServices::current().logSalePurchase(saleId, purchaseId);
        if (done) done(success);
    });
}

void onRealMoneyPurchaseConfirmed(const std::string& productId, const std::optional<std::string>& extraId) {
    // Payments without an extra benefit id belong to no offer, and without a manager there is no
    // active offer to end.
    if (!extraId || extraId->empty() || !SaleManager::hasInstance()) return;
    SaleManager::Instance().endSaleIfItIsActive(productId, extraId);
}

}  // namespace bw
