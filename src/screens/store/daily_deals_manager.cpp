/*
 * Keeps the state of the daily deal and moves it on when the device day changes. The player's
 * record is the source: a method takes a copy from record(), edits it, mirrors what changed in the
 * cur fields and queues the copy for saving through updateDailyDeals. The offer shown is looked up
 * from the mirrored spend and day index and then cached until the next day change. init has to run
 * first, because the offer table is created there.
 */
#include "screens/store/daily_deals_manager.h"

#include "game/economy/common/player_record_access.h"
#include "game/economy/offers/offer_store.h"
#include "record/holders/local_api.h"

namespace bw {

namespace {

// 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t kDayMs = 86'400'000;

}  // namespace

// The order matters: the table must be loaded before tryToChangeDay, whose index step reads the
// groups, and the first record of a new player is prepared before the day check.
void DailyDealsManager::init() {
    offersForDailyDeals_ = std::make_unique<OffersForDailyDeals>();
    offersForDailyDeals_->init();
    tryToInitializeDealsInFirstTime();
    calculateTimeTillNextDay();
    tryToChangeDay();
}

// Without a current player the result is a default record, so callers need no null check. It is a
// copy, and editing it changes nothing until it goes through updateDailyDeals.
PlayerDailyDeals DailyDealsManager::record() const {
    const MergePlayerPtr& mergePlayer = LocalApi::Instance().currentPlayer();
    return mergePlayer ? readDailyDeals(*mergePlayer) : PlayerDailyDeals();
}

// The saved time is not mirrored; isSameDay reads it from the record at each call.
void DailyDealsManager::copyFromRecord(const PlayerDailyDeals& deals) {
    curDayIndex_ = deals.currentDailyDealsDay;
    curTotalPurchasesSum_ = deals.totalSpendsForToday;
    curDealBought_ = deals.offerBought;
}

std::int32_t DailyDealsManager::totalSpend() {
    return OfferStore::current().paymentStats().totalSpend;
}

void DailyDealsManager::tryToInitializeDealsInFirstTime() {
    PlayerDailyDeals deals = record();
    // An unknown saved time means that no deal day was ever started for this player.
    if (deals.savedTimeForDailyDeal == BackendTime::Unknown()) {
        deals.currentDailyDealsDay = 0;
        deals.offerBought = false;
        deals.savedTimeForDailyDeal = BackendTime::Now();
        deals.totalSpendsForToday = totalSpend();
        copyFromRecord(deals);
        updateDailyDeals(deals);
        return;
    }
    copyFromRecord(deals);
}

BackendTime DailyDealsManager::calculateTimeTillNextDay() {
    if (BackendTime::isTimeValid()) timeToNextDay_ = BackendTime::deviceNextDayTime();
    return timeToNextDay_;
}

bool DailyDealsManager::isSameDay() const {
    return BackendTime::isSameDeviceDay(record().savedTimeForDailyDeal, BackendTime::Now());
}

bool DailyDealsManager::tryToChangeDay() {
    if (isSameDay()) return false;
    PlayerDailyDeals deals = record();
    // Must come before the next line: the step compares the spend stored at the start of the old
    // day with the spend of now, and the next line overwrites the stored one.
    deals.currentDailyDealsDay = correctlyIncrementDayIndex(deals);
    deals.totalSpendsForToday = totalSpend();
    deals.savedTimeForDailyDeal = BackendTime::Now();
    deals.offerBought = false;
    copyFromRecord(deals);
    // Drops the old day's offer, or getCurrentOffer would keep returning it.
    savedDailyOffer_.reset();
    updateDailyDeals(deals);
    return true;
}

std::int32_t DailyDealsManager::correctlyIncrementDayIndex(const PlayerDailyDeals& deals) const {
    if (!offersForDailyDeals_) return 0;
    const PayerGroup* dayGroup = offersForDailyDeals_->getPayerGroupByPaymentsSum(deals.totalSpendsForToday);
    const PayerGroup* nowGroup = offersForDailyDeals_->getPayerGroupByPaymentsSum(totalSpend());
    if (!dayGroup || !dayGroup->Equals(nowGroup)) return 0;
    // Added in 64 bits so that the largest 32-bit index cannot overflow. In a group of 5 offers
    // index 3 moves to 4, and index 4 gives 5, which is past the end and becomes 0.
    const std::int64_t next = std::int64_t{deals.currentDailyDealsDay} + 1;
    return next >= 0 && next < static_cast<std::int64_t>(dayGroup->offersCount()) ? static_cast<std::int32_t>(next) : 0;
}

std::optional<DailyOffer> DailyDealsManager::getCurrentOffer() {
    if (savedDailyOffer_) return savedDailyOffer_;
    if (!offersForDailyDeals_) return std::nullopt;
    // Uses the spend stored when the day began, so a purchase made during the day does not switch
    // the deal to another group.
    const PayerGroup* group = offersForDailyDeals_->getPayerGroupByPaymentsSum(curTotalPurchasesSum_);
    if (!group) return std::nullopt;
    savedDailyOffer_ = group->getOfferByDay(curDayIndex_);
    return savedDailyOffer_;
}

// The day index and the stored spend stay as they are, so the next day's step starts from the deal
// just bought.
void DailyDealsManager::buyOffer() {
    PlayerDailyDeals deals = record();
    deals.savedTimeForDailyDeal = BackendTime::Now();
    deals.offerBought = true;
    curDealBought_ = true;
    updateDailyDeals(deals);
}

void DailyDealsManager::updateDailyDeals(const PlayerDailyDeals& deals) {
    queuePendingAction(std::make_shared<UpdateDailyDealsAction>(deals), PendingActionMode::SaveImmediately);
}

void DailyDealsManager::changeSavedDailyOfferGameTest(const std::optional<DailyOffer>& offer) {
    if (offer) savedDailyOffer_ = offer;
}

const std::vector<PayerGroup>* DailyDealsManager::getAllPayerGroupsGameTest() const {
    return offersForDailyDeals_ ? &offersForDailyDeals_->getAllPayersGroup() : nullptr;
}

void DailyDealsManager::changeDayGameTest() {
    PlayerDailyDeals deals = record();
    deals.savedTimeForDailyDeal = deals.savedTimeForDailyDeal - kDayMs;
    updateDailyDeals(deals);
}

}  // namespace bw
