/*
 * Composes the store's flash sale from the demand of the main tasks, sells its items and runs the
 * rising refresh price. generateNewOffer splits the demanded items into video and crystal
 * candidates, and createOfferForItems builds the offer from the first candidate list that is long
 * enough. Purchases work on the offer read afresh from the player record, and fulfillSoldItem
 * grants a unit and writes the offer back. Offers and refresh state are saved through queued
 * actions; lastOffer_ and currentRefreshPrice_ follow when the record publishes its update. The
 * refresh step and its time window must change together, since the step is later worked out again
 * from the time left.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "config/game_features.h"
#include "core/utils/u_random.h"
#include "game/board/model/board_clock.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/flash_sale_save_action.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/store_offer_save_action.h"
#include "game/board/tables/task_manager_main_tasks_accessor.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/log.h"
#include "record/holders/local_api.h"
#include "record/player/merge_player.h"
#include "record/services/backend_server_time.h"

namespace bw {

namespace {

std::int64_t now() {
    return BoardClock::backendNow();
}

MergeOfferItem offerItemOf(const MergeItem& item, std::int32_t amount, std::int32_t price,
                           MergeOfferCurrency currency) {
    MergeOfferItem offerItem;
    offerItem.itemQuantity = MergeItemQuantity(item.serializeId(), amount);
    offerItem.price = price;
    offerItem.currency = currency;
    return offerItem;
}

template <class T>
void shuffle(std::vector<T>& list) {
    URandomExtensions::Shuffle(URandom::sharedSource(), list);
}

std::vector<MergeItemPtr> itemsOf(const std::vector<MergeItemDemand>& demands) {
    std::vector<MergeItemPtr> items;
    for (const MergeItemDemand& demand : demands) items.push_back(demand.item);
    return items;
}

template <class Condition>
std::vector<MergeItemDemand> filtered(const std::vector<MergeItemDemand>& demands, Condition condition) {
    std::vector<MergeItemDemand> kept;
    std::copy_if(demands.begin(), demands.end(), std::back_inserter(kept), condition);
    return kept;
}

// The board that receives a sold unit: the item's own board, else the main board.
IMergeTableController* receivingBoard(const std::string& tableId) {
    if (!MergeTablesManager::hasInstance()) return nullptr;
    MergeTablesManager& tables = MergeTablesManager::Instance();
    MergeTableControllerPtr board = tableId.empty() ? nullptr : tables.getTableController(tableId);
    if (!board) board = tables.getMainTableController();
    return board.get();
}

}  // namespace

bool MergeDemandManager::isExpired(const std::optional<MergeStoreOffer>& offer) {
    return !offer || offer->validUntil < now();
}

std::int32_t MergeDemandManager::getVideoItemsInOffer(FlashSalePricing pricing) {
    return pricing == FlashSalePricing::NonPayer ? OFFER_VIDEO_NON_PAYERS_ITEMS : OFFER_VIDEO_PAYERS_ITEMS;
}

bool MergeDemandManager::isEligibleForVideo(const MergeItemDemand& itemDemand) {
    if (!itemDemand.item || itemDemand.item->level > 1) return false;
    const MergeItemGroupPtr group = MergeItemsCatalogue::current().getGroup(itemDemand.item->groupId);
    // An item whose group the catalogue does not have counts as eligible.
    return !group || !group->isGeneratorGroup;
}

bool MergeDemandManager::isKnownItem(const MergeItem& item) {
    return FlashSaleServices::current().isKnownItem(item);
}

// Smaller values come first in the offer. Free shares the default value, which does not affect the
// sort in createOfferForItems: generateTutorialOffer sets Free only afterwards.
std::int32_t MergeDemandManager::getOfferPriority(const MergeOfferItem& offerItem) {
    switch (offerItem.currency) {
        case MergeOfferCurrency::Video:
            return 0;
        case MergeOfferCurrency::Crystals:
            return 2;
        default:
            return 3;
    }
}

std::int32_t MergeDemandManager::calculateOfferItemAmount(const MergeItem& item) const {
    IRandomSource& random = URandom::sharedSource();
    // The upper bound of range is exclusive, hence the + 1 that lets 10 and 5 units be drawn as
    // well.
    if (defaultPricing_.getPurchaseCrystalsPrice(item) <= CRYSTAL_PRICE)
        return random.range(CRYSTALS_LESS_THAN_20_MIN, CRYSTALS_LESS_THAN_20_MAX + 1);
    return random.range(CRYSTALS_MORE_THAN_20_MIN, CRYSTALS_MORE_THAN_20_MAX + 1);
}

void MergeDemandManager::generateOffer(bool force) {
    if (!force && !isExpired(lastOffer_.value())) return;
    saveOffer(generateNewOffer());
}

// The first item is a video item when the offer has one. If it was drawn with 6 units it becomes
// free with 7; once the free unit is taken, fulfillSoldItem leaves 6 that cost a video each. An
// offer without items is saved unchanged.
void MergeDemandManager::generateTutorialOffer() {
    MergeStoreOffer offer = generateNewOffer();
    if (!offer.offers.empty()) {
        MergeOfferItem& first = offer.offers.front();
        first.currency = MergeOfferCurrency::Free;
        first.itemQuantity.amount += 1;
    }
    saveOffer(offer);
}

MergeStoreOffer MergeDemandManager::generateNewOffer() {
    const IMergeTaskAccess* tasks = TaskManagerMainTasksAccessor::installed();
    std::vector<MergeItemDemand> known;
    // With no task access installed the controller is null and the demand empty, so the offer
    // comes from the catalogue further down. The condition also drops entries without an item,
    // which lets the code below dereference d.item freely.
    for (const MergeItemDemand* demand :
         getTasksDemand(tasks ? tasks->demandTaskController() : nullptr)
             .getItems([](const MergeItemDemand& d) { return d.item && isKnownItem(*d.item); },
                       DemandMode::AllowAdvertising)) {
        // Copied, because the pointers lead into the cached demand, which is emptied when the
        // board's counts change.
        known.push_back(*demand);
    }
    // The demand comes in key order; shuffling it here makes both the video picks and the crystal
    // picks random.
    shuffle(known);

    const auto videoCount =
        static_cast<std::size_t>(getVideoItemsInOffer(FlashSaleServices::current().flashSalePricing()));
    std::vector<MergeOfferItem> videoItems;
    std::vector<MergeItemDemand> others;
    for (const MergeItemDemand& demand : known) {
        // Once the video places are filled, further eligible items go to the crystal candidates.
        if (videoItems.size() < videoCount && isEligibleForVideo(demand)) {
            videoItems.push_back(
                offerItemOf(*demand.item, calculateOfferItemAmount(*demand.item), 1, MergeOfferCurrency::Video));
        } else {
            others.push_back(demand);
        }
    }
    // Greater than 0 leaves out the items a task names itself (0) and keeps those one or more
    // levels below a named one.
    const auto belowNamed = filtered(others, [](const MergeItemDemand& d) { return d.levelsTillRequiredForTask > 0; });
    const auto rare =
        filtered(belowNamed, [](const MergeItemDemand& d) { return d.item->rarity >= OFFER_TARGET_RARITY; });
    // From the narrowest list to the widest, each contained in the next. The first with enough
    // items wins, so a list that is one item short is passed over as a whole, not topped up from
    // the next.
    const std::vector<MergeItemDemand>* fallBacks[] = {&rare, &belowNamed, &others};
    for (const std::vector<MergeItemDemand>* candidates : fallBacks) {
        if (auto offer = createOfferForItems(itemsOf(*candidates), videoItems)) return *offer;
    }

    std::vector<MergeItemPtr> catalogue = MergeItemsCatalogue::current().getAllItems();
    std::erase_if(catalogue, [](const MergeItemPtr& item) { return !item || item->prohibitAdvertising; });
    shuffle(catalogue);
    // The demanded items stay in front and the shuffled catalogue only fills up behind them. The
    // set of ids keeps an item from being listed twice.
    std::vector<MergeItemPtr> fallback = itemsOf(others);
    std::set<std::string> listed;
    for (const MergeItemPtr& item : fallback) listed.insert(item->serializeId());
    for (const MergeItemPtr& item : catalogue) {
        if (listed.insert(item->serializeId()).second) fallback.push_back(item);
    }
    // No video items are passed here, so the places they would have taken are filled with crystal
    // items too.
    if (auto offer = createOfferForItems(fallback, {})) return *offer;
    engine::Log::warning(fmt::format("[MergeDemandManager] Too few items for a flash sale: {}", fallback.size()));
    // The empty offer also gets an end time, so generateOffer(false) leaves it in place for the 12
    // hours of OFFER_EXPIRATION_TIME instead of trying again at each call.
    MergeStoreOffer empty;
    empty.validUntil = now() + OFFER_EXPIRATION_TIME;
    return empty;
}

// Takes the items from the front of the list, so the caller's order decides which ones are sold.
// The result is none when the list is too short for the places left.
std::optional<MergeStoreOffer> MergeDemandManager::createOfferForItems(const std::vector<MergeItemPtr>& items,
                                                                       const std::vector<MergeOfferItem>& videoItems) {
    const bool withChest = GameFeatures::flashSaleChests();
    // Six places less the video items and the chest: with 2 video items and a chest, 6 - 2 - 1 = 3
    // crystal items are needed. The sum is done in signed numbers and held at 0, as an unsigned
    // one would wrap around below zero.
    const auto wanted = static_cast<std::size_t>(
        std::max<std::int64_t>(0, OFFER_ITEMS - static_cast<std::int64_t>(videoItems.size()) - (withChest ? 1 : 0)));
    if (items.size() < wanted) return std::nullopt;

    std::vector<MergeOfferItem> offers;
    for (std::size_t i = 0; i < wanted; ++i) {
        const MergeItem& item = *items[i];
        offers.push_back(offerItemOf(item, calculateOfferItemAmount(item),
                                     defaultPricing_.getPurchaseCrystalsPrice(item), MergeOfferCurrency::Crystals));
    }
    offers.insert(offers.end(), videoItems.begin(), videoItems.end());
    shuffle(offers);
    // The stable sort puts video items first and keeps the shuffled order among items of equal
    // priority.
    std::stable_sort(offers.begin(), offers.end(), [](const MergeOfferItem& a, const MergeOfferItem& b) {
        return getOfferPriority(a) < getOfferPriority(b);
    });
    if (withChest) {
        // Added after the sort, so the chest stands behind the other board items. When none is
        // given, its place stays empty.
        if (const MergeItemPtr chest = FlashSaleServices::current().randomFlashSaleChest()) {
            offers.push_back(
                offerItemOf(*chest, 1, defaultPricing_.getPurchaseCrystalsPrice(*chest), MergeOfferCurrency::Crystals));
        }
    }
    // Runs before the event items are appended, so those keep the placement and table they came
    // with.
    for (MergeOfferItem& offerItem : offers) {
        offerItem.placement = RefererCategory::GameStoreFlashSale;
        offerItem.tableId = MergeTablesManager::MAIN_TABLE_ID;
    }
    const std::vector<MergeOfferItem> eventItems = FlashSaleServices::current().activeEventsFlashSaleItems();
    offers.insert(offers.end(), eventItems.begin(), eventItems.end());
    MergeStoreOffer offer;
    offer.offers = std::move(offers);
    offer.validUntil = now() + OFFER_EXPIRATION_TIME;
    return offer;
}

// The request only picks the item; price, units and table come from the offer stored in the
// record. The answer is true when a unit was granted during the call.
bool MergeDemandManager::buyOfferItem(RefererCategory category, const MergeOfferItem& offerItemRequest,
                                      const std::optional<InGameEventInfo>& currentEvent) {
    const std::optional<MergeStoreOffer> offer = currentStoreOffer();
    if (!offer) return false;
    const std::string& id = offerItemRequest.itemQuantity.mergeItemSerializationId;
    const auto found = std::find_if(offer->offers.begin(), offer->offers.end(), [&](const MergeOfferItem& item) {
        return item.currency == offerItemRequest.currency && item.itemQuantity.amount > 0 &&
               item.itemQuantity.mergeItemSerializationId == id;
    });
    if (found == offer->offers.end()) return false;
    const MergeOfferItem item = *found;
    // The index and the offer's end time let fulfillSoldItem find this entry again in an offer
    // that it reads anew.
    const auto index = static_cast<std::size_t>(found - offer->offers.begin());
    switch (item.currency) {
        case MergeOfferCurrency::Free:
            fulfillSoldItem(item, index, offer->validUntil);
            return true;
        case MergeOfferCurrency::Video:
            // The callback holds copies of the item, index and end time, because the local offer
            // is gone if the video ends after this method has returned.
            FlashSaleServices::current().showVideoAndLoadNextRoute(
                category, id, 1, currentEvent, [item, index, validUntil = offer->validUntil](bool watched) {
                    if (watched) fulfillSoldItem(item, index, validUntil);
                });
            return false;
        case MergeOfferCurrency::Crystals:
            if (!CrystalsManager::Instance().isEnoughCrystals(item.price)) return false;
            // The crystals are taken before the unit is granted, so a failed charge grants
            // nothing.
            if (!CrystalsManager::Instance().subtractCrystals("flash-sale-" + id, item.price, category, currentEvent))
                return false;
            fulfillSoldItem(item, index, offer->validUntil);
            return true;
    }
    return false;
}

// The grant comes first and does not depend on the offer, so a watched video still pays out when
// the offer was replaced in the meantime.
void MergeDemandManager::fulfillSoldItem(const MergeOfferItem& item, std::size_t index, std::int64_t offerValidUntil) {
    if (IMergeTableController* board = receivingBoard(item.tableId))
        board->addItemsToTable({MergeItemQuantity(item.itemQuantity.mergeItemSerializationId, 1)}, true);
    std::optional<MergeStoreOffer> offer = currentStoreOffer();
    if (!offer) return;
    // The end time serves as the offer's identity. The index is tested against the size before it
    // is used, and the entry must then still match in item, currency and units left before it is
    // counted down.
    const bool sameOffer = offer->validUntil == offerValidUntil && index < offer->offers.size();
    MergeOfferItem* sold = sameOffer ? &offer->offers[index] : nullptr;
    if (sold && sold->currency == item.currency && sold->itemQuantity.amount > 0 &&
        sold->itemQuantity.mergeItemSerializationId == item.itemQuantity.mergeItemSerializationId) {
        sold->itemQuantity.amount -= 1;
        // After a free unit the next one costs a video.
        if (sold->currency == MergeOfferCurrency::Free) sold->currency = MergeOfferCurrency::Video;
    }
    saveOffer(*offer);
}

std::int32_t MergeDemandManager::getRefreshSaleCrystalsPrice() const {
    const std::int32_t last = static_cast<std::int32_t>(refreshSaleSteps.size()) - 1;
    // The clamp keeps the index inside the table for any stored step: step 0 costs 10, step 3
    // costs 80, and step 7 is held at the last entry and costs 100.
    return refreshSaleSteps[static_cast<std::size_t>(std::clamp(currentRefreshPrice_.value(), 0, last))];
}

// Each refresh raises the step by one and starts a window of 12 hours per step from now. Going
// from step 1 to step 2 gives a window of 24 hours, over which the price falls back.
void MergeDemandManager::refreshSale() {
    generateOffer(true);
    PlayerFlashSaleInfo info = currentFlashSaleInfo();
    info.saleRefreshStep += 1;
    info.lastRefreshSaleTime = now();
    lastRefreshTime_ = info.lastRefreshSaleTime;
    refreshMaxTime_ = std::int64_t{info.saleRefreshStep} * REFRESH_SALE_INTERVAL;
    saveFlashSaleInfo(info);
}

void MergeDemandManager::updateTime() {
    calculateTimeToReduceRefreshSteps();
}

// The time left in the window decides the step: each started 12 hours count as one. After a
// refresh to step 3 the window is 36 hours; 13 hours later 23 remain, which gives 23 / 12 + 1 = 2.
// The window is then cut to 24 hours and its start moved to 12 hours after the refresh, so it
// still ends at hour 36. Once the window is over, the step is 0.
void MergeDemandManager::calculateTimeToReduceRefreshSteps() {
    // Without a valid server time the time left cannot be told, so the step stays as it is.
    if (!BackendServerTime::game().isTimeValid()) return;
    PlayerFlashSaleInfo info = currentFlashSaleInfo();
    // Rebuilds the window from the stored step when it is not held in memory. At step 0 it simply
    // stays 0.
    if (refreshMaxTime_ == 0) refreshMaxTime_ = std::int64_t{info.saleRefreshStep} * REFRESH_SALE_INTERVAL;
    const std::int64_t end = lastRefreshTime_ + refreshMaxTime_;
    const std::int64_t remaining = end - now();
    const std::int64_t fallen = remaining < 1 ? 0 : remaining / REFRESH_SALE_INTERVAL + 1;
    // The refresh's own millisecond would count one step more than the refresh gave.
    const auto newStep = static_cast<std::int32_t>(std::min<std::int64_t>(fallen, info.saleRefreshStep));
    // Nothing is queued for saving while the step holds, so updateTime can be called often.
    if (newStep == info.saleRefreshStep) return;
    // The window keeps its end, so a new log-in that rebuilds it from the lowered step finds the same end.
    info.saleRefreshStep = newStep;
    refreshMaxTime_ = std::int64_t{newStep} * REFRESH_SALE_INTERVAL;
    info.lastRefreshSaleTime = end - refreshMaxTime_;
    lastRefreshTime_ = info.lastRefreshSaleTime;
    saveFlashSaleInfo(info);
}

// Gives a separate copy parsed from the record; changes to it take effect only through saveOffer.
std::optional<MergeStoreOffer> MergeDemandManager::currentStoreOffer() {
    const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
    if (!player || !player->storeOffer) return std::nullopt;
    return JSONObject::read<MergeStoreOffer>(player->storeOffer->json());
}

// Without a player the default values stand in, so callers need no check of their own.
PlayerFlashSaleInfo MergeDemandManager::currentFlashSaleInfo() {
    const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
    return player ? PlayerFlashSaleInfo::readFromRecord(*player) : PlayerFlashSaleInfo();
}

void MergeDemandManager::saveOffer(const MergeStoreOffer& offer) {
    queuePendingAction(std::make_shared<StoreOfferSaveAction>(offer), PendingActionMode::SaveImmediately);
}

void MergeDemandManager::saveFlashSaleInfo(const PlayerFlashSaleInfo& info) {
    queuePendingAction(std::make_shared<FlashSaleSaveAction>(info), PendingActionMode::SaveImmediately);
}

}  // namespace bw
