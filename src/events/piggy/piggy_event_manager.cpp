/*
 * Runs the piggy bank event: when it may start, how long it lasts, how crystals gather in the
 * bank, and which free prizes and purchases are open. Its state lives in the player record; the
 * queries read it afresh through eventStatus, while piggyCrystals_ mirrors the coin count for
 * observers. Changes go back through editAndSave or, for a new start, as one whole event. The step
 * and pass balances take part too: a step ends the active phase, and a pass stands for a bank
 * waiting to be paid out.
 */
#include "events/piggy/piggy_event_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/game_features.h"
#include "events/framework/merge_events_manager.h"
#include "events/piggy/update_piggy_event_action.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/content/catalogue/item_list_builder.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/main_board_rewards.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/product_id.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr std::int64_t kHourMs = 3'600'000;

std::string_view analyticsName(PiggyEventManager::AnalyticsEvent event) {
    switch (event) {
        case PiggyEventManager::AnalyticsEvent::EventStart:
            return "EventStart";
        case PiggyEventManager::AnalyticsEvent::EnoughCoinsReached:
            return "EnoughCoinsReached";
        case PiggyEventManager::AnalyticsEvent::BecameFullBank:
            return "BecameFullBank";
        case PiggyEventManager::AnalyticsEvent::BuyOutPressed:
            return "BuyOutPressed";
        case PiggyEventManager::AnalyticsEvent::BuyOutSuccess:
            return "BuyOutSuccess";
    }
    // Reached by a value outside the enum; the switch has no default, so compilers can warn when a
    // new event lacks a name.
    return "";
}

void report(const std::string& name, const JSONObject& params) {
    // With no reporter installed the event is dropped silently.
    if (const PiggyEventManager::EventReporter& reporter = PiggyEventManager::reporter()) reporter(name, params);
}

}  // namespace

// The prize list takes its size from the thresholds, so crystalsForPrize_ must be declared before
// prizes_ in the class. An index means the same prize in both.
PiggyEventManager::PiggyEventManager()
    : crystalsForPrize_{PIGGY_BANK_FREE_PRIZE_1, PIGGY_BANK_FREE_PRIZE_2, PIGGY_BANK_FREE_PRIZE_3},
      prizes_(crystalsForPrize_.size()) {}

PiggyEventManager::EventReporter& PiggyEventManager::reporter() {
    // current() slot: filled when the live events are installed.
    static EventReporter reporter;
    return reporter;
}

void PiggyEventManager::init() {
    subscribeToPlayerRecord(*this, &PiggyEventManager::onPlayerUpdated);
    initPrizes();
}

void PiggyEventManager::onPlayerUpdated(const Player& player) {
    piggyCrystals_.setValue(readPiggyEvent(player).piggyCoins);
}

// Every prize is one piece of the same chest. Lists are cleared first, so running this again does
// not double them, and without the chest they stay in place but empty, which keeps the indices
// valid.
void PiggyEventManager::initPrizes() {
    const MergeItemPtr chest =
        MergeItemsCatalogue::isInstalled() ? MergeItemsCatalogue::current().getItem(kPrizeGroup, 0) : nullptr;
    if (!chest) {
        engine::Log::warning(
            fmt::format("[PiggyEventManager] the catalogue has no \"{}\"; the free prizes are empty", kPrizeGroup));
    }
    for (std::vector<MergeItemQuantity>& prize : prizes_) {
        prize.clear();
        if (chest) prize.push_back(ItemListBuilder::getItemQuantity(*chest, 1));
    }
}

// Without a player this gives a default event, so callers need no null check.
PlayerPiggyEvent PiggyEventManager::eventStatus() const {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    return player ? readPiggyEvent(*player) : PlayerPiggyEvent{};
}

// A buyout ends the event at its own moment; otherwise the end is the start plus the fixed
// duration.
BackendTime PiggyEventManager::piggyEventEnd() const {
    const PlayerPiggyEvent event = eventStatus();
    if (event.piggyBuyout.isTimeSet()) return BackendTime::createFromBackendTime(event.piggyBuyout.asBackendTime());
    return event.piggyStart + PIGGY_EVENT_DURATION;
}

BackendTime PiggyEventManager::getNextPiggyEventStart() const {
    return BackendTime::isTimeValid() ? piggyEventEnd() + PIGGY_EVENT_INTERVAL : BackendTime::Unknown();
}

// Milliseconds left, cut off at 0. The result is also 0 while the feature is off or the backend
// time is unknown.
std::int64_t PiggyEventManager::getEventRemainingTime(BackendTime endTime) const {
    if (!GameFeatures::piggyBankFeature() || !BackendTime::isTimeValid()) return 0;
    return std::max<std::int64_t>(0, endTime.timeSince(BackendTime::BackendNow()));
}

// Whole hours, with the fraction dropped: 5,400,000 ms gives 1. Unlike getEventRemainingTime there
// is no floor at 0, so the value can be negative after the end.
std::int32_t PiggyEventManager::getHoursRemaining() const {
    return static_cast<std::int32_t>(piggyEventEnd().timeSince(BackendTime::BackendNow()) / kHourMs);
}

// Needs at least one millisecond left and a step balance of 0, so a first step closes the event
// even before its time is up.
bool PiggyEventManager::isPiggyEventActive() const {
    return BackendTime::isTimeValid() && getEventRemainingTime(piggyEventEnd()) >= 1 && piggySteps() < 1;
}

bool PiggyEventManager::isPiggyEventWaitingMode() const {
    return BackendTime::isTimeValid() && getEventRemainingTime(piggyEventWaitingModeEnd()) > 0;
}

// Cheap switches come first, and each failed condition ends the check.
bool PiggyEventManager::canStartPiggyEvent() const {
    if (!GameFeatures::piggyBankFeature() || !Api::isOnline()) return false;
    if (MergeEventsManager::hasInstance() && !MergeEventsManager::Instance().getActiveEvents().empty()) return false;
    if (ExperienceManager::Instance().currentLevel().value() < kMinimumLevel) return false;
    // The wait counts from piggyEventEnd, so an early buyout also brings the next start forward.
    // While an event is still running the difference is negative and the start is refused here.
    if (BackendTime::BackendNow().timeSince(piggyEventEnd()) < PIGGY_EVENT_INTERVAL) return false;
    if (isPiggyEventActive()) return false;
    // The limit is inclusive: a highest check equal to it still lets the event start.
    return PaymentsManager::getHighestCheck(PIGGY_EVENT_LAST_TRANSACTIONS_CHECK) <=
           PIGGY_EVENT_LAST_TRANSACTIONS_MAX_LIMIT;
}

std::int32_t PiggyEventManager::piggyPass() const {
    return BalancesManager::Instance().getBalance(BALANCE_PASS).value();
}

std::int32_t PiggyEventManager::piggySteps() const {
    return BalancesManager::Instance().getBalance(BALANCE_STEP).value();
}

bool PiggyEventManager::hasValidPendingReward() const {
    return piggyPass() > 0 && hasEnoughPiggyCoins();
}

// A bank at or above the maximum has 0 left, so addPiggyCrystals cannot be given a negative room.
std::int32_t PiggyEventManager::getRemainingCoinsToFullBank() const {
    return piggyCoins() <= PIGGY_BANK_MAX_CRYSTALS ? PIGGY_BANK_MAX_CRYSTALS - piggyCoins() : 0;
}

float PiggyEventManager::getPiggyEventProgress() const {
    // The division is done in double, since a whole-number one would give 0 until the bank is
    // full.
    return isPiggyEventActive() ? static_cast<float>(piggyCoins() / static_cast<double>(PIGGY_BANK_MAX_CRYSTALS))
                                : 0.0f;
}

bool PiggyEventManager::isSpecialReward() const {
    const PlayerPiggyEvent event = eventStatus();
    return event.isSpecialOfferBought && !event.isSpecialOfferRewardCollected;
}

PiggyEventManager::BuyoutType PiggyEventManager::convertStepsToBuyout() const {
    return piggySteps() != 0 ? BuyoutType::AdditionalBuyout : BuyoutType::FirstBuyout;
}

std::int32_t PiggyEventManager::crystalsForSpecialOffer(std::int32_t bank) {
    // Single precision on purpose: 150 gives 202.5f, which goes to the even 202.
    const float crystals = static_cast<float>(bank) * PIGGY_SPECIAL_OFFER_CRYSTALS_MULTIPLIER;
    return static_cast<std::int32_t>(std::nearbyint(crystals));
}

// Gives the price as a percentage of what the crystals are worth in dollars: a price of 5 against
// a worth of 20 gives 25. A worth of 0 or less returns 0 and so avoids the division.
std::int32_t PiggyEventManager::discountPercent(std::int32_t offerCrystals, float productPrice) {
    const float dollars = static_cast<float>(offerCrystals) / static_cast<float>(CrystalsManager::kCrystalsPerDollar);
    if (dollars <= 0.0f) return 0;
    return static_cast<std::int32_t>(std::nearbyint(productPrice * 100.0f / dollars));
}

std::optional<std::int32_t> PiggyEventManager::getDiscountPercent() const {
    const std::optional<InAppProduct> product = ProductId::getInAppProduct(kDiscountProduct);
    if (!product) return std::nullopt;
    return discountPercent(getCrystalsAmountForSpecialOffer(), static_cast<float>(product->price.amount));
}

// Exactly one pass skips the confirmation; with none or several there is no special info.
std::optional<PaymentConfirmationInfo> PiggyEventManager::getPiggyBankConfirmationInfo() const {
    if (piggyPass() != 1) return std::nullopt;
    PaymentConfirmationInfo info;
    info.confirmationType = PaymentConfirmationInfo::ConfirmationType::NoConfirm;
    return info;
}

// The status list may be shorter than the prize list, since a new event starts with it empty; a
// missing entry counts as unclaimed.
bool PiggyEventManager::isRewardClaimed(std::size_t index) const {
    const PlayerPiggyEvent event = eventStatus();
    return index < event.piggySmallRewardStatuses.size() && event.piggySmallRewardStatuses[index] == 1;
}

// The pointer leads into prizes_, so it belongs to the manager, and initPrizes changes what it
// shows.
const std::vector<MergeItemQuantity>* PiggyEventManager::getPrizeForCrystalsByIndex(std::size_t index) const {
    return index < prizes_.size() ? &prizes_[index] : nullptr;
}

// Clears the caller's map first, then fills it by prize index. A threshold equal to count is
// reached, and a prize with an empty list is still included.
bool PiggyEventManager::tryToGetPrizeForCrystals(std::int32_t count,
                                                 std::map<std::size_t, std::vector<MergeItemQuantity>>& rewards) const {
    rewards.clear();
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        if (crystalsForPrize_[i] <= count && !isRewardClaimed(i)) rewards.emplace(i, prizes_[i]);
    }
    return !rewards.empty();
}

// Applies the same rule as tryToGetPrizeForCrystals to the coins now in the bank, stopping at the
// first match.
bool PiggyEventManager::hasPrizeForCrystalsToClaim() const {
    for (std::size_t i = 0; i < crystalsForPrize_.size(); ++i) {
        if (crystalsForPrize_[i] <= piggyCoins() && !isRewardClaimed(i)) return true;
    }
    return false;
}

void PiggyEventManager::giveReward(std::size_t index) {
    // A bad index or a prize already claimed in the record ends here, before items are added or
    // reported.
    if (index >= prizes_.size() || isRewardClaimed(index)) return;
    const std::vector<MergeItemQuantity>& prize = prizes_[index];
    if (!prize.empty()) {
        if (IMainBoardRewards* board = MainBoardRewards::current()) {
            board->addItemsToTable(prize, false);
        } else {
            engine::Log::error(
                "[PiggyEventManager] no main board for the free prize; it is marked claimed all the same");
        }
    }
    // Flights may land out of order: each prize keeps its own place in the list.
    editAndSave([index](PlayerPiggyEvent& event) {
        std::vector<std::int32_t>& statuses = event.piggySmallRewardStatuses;
        // Grows the list just far enough: claiming index 2 on an empty list leaves 0, 0, 1, so the
        // two earlier prizes can still be claimed.
        if (statuses.size() <= index) statuses.resize(index + 1, 0);
        statuses[index] = 1;
    });
    JSONObject params;
    params.set("remained_time", getHoursRemaining());
    // The reported id counts from 1, so index 0 is sent as 1.
    params.set("reward_id", static_cast<std::int32_t>(index + 1));
    // The report describes the first item of the prize; an empty prize is sent without name and
    // quantity.
    if (!prize.empty()) {
        params.set("reward_name", prize.front().mergeItemSerializationId);
        params.set("reward_quantity", prize.front().amount);
    }
    report("piggy_bank_rewards", params);
}

void PiggyEventManager::addPiggyCrystals(std::int32_t quantity) {
    // The gain is cut to the room left: 25 crystals with room for 10 add 10. A full bank or a
    // quantity below 1 changes nothing and saves nothing.
    const std::int32_t added = std::min(quantity, getRemainingCoinsToFullBank());
    if (added < 1) return;
    piggyCrystals_.setValue(piggyCoins() + added);
    // The coins are read again after setValue, so the record receives the new total.
    editAndSave([coins = piggyCoins()](PlayerPiggyEvent& event) { event.piggyCoins = coins; });
}

// The crystals are credited first with SaveLater and the pass is spent second with
// SaveImmediately, so the immediate save is asked for after both changes are made.
void PiggyEventManager::collectCrystalsForEvent(std::int32_t crystals) {
    CrystalsManager::Instance().addCrystals(crystals, RefererCategory::PiggyBank, eventInfo(), ProductId::newPiggyBank,
                                            PendingActionMode::SaveLater);
    BalancesManager::Instance().subtractFromBalance(BALANCE_PASS, 1, PendingActionMode::SaveImmediately);
}

// Stamping the buyout moves piggyEventEnd to now, which uses up the remaining time and starts the
// wait for the next event.
void PiggyEventManager::setPiggyBankAsBought() {
    editAndSave([](PlayerPiggyEvent& event) { event.piggyBuyout = BackendTime::BackendNow(); });
}

void PiggyEventManager::setSpecialOfferAsBought() {
    editAndSave([](PlayerPiggyEvent& event) { event.isSpecialOfferBought = true; });
}

void PiggyEventManager::setSpecialRewardAsCollected() {
    editAndSave([](PlayerPiggyEvent& event) { event.isSpecialOfferRewardCollected = true; });
}

// Reading the flag also clears it, so one start of the event yields one true answer; do not call
// this just to look.
bool PiggyEventManager::isPiggyItemsExpired() {
    if (!eventStatus().isItemsExpired) return false;
    editAndSave([](PlayerPiggyEvent& event) { event.isItemsExpired = false; });
    return true;
}

// Resets a copy of the record's event and sends it whole. It does not ask canStartPiggyEvent, so
// that check belongs before the call.
void PiggyEventManager::startPiggyEvent() {
    PlayerPiggyEvent event = eventStatus();
    // Raises the flag that isPiggyItemsExpired later answers and clears.
    event.isItemsExpired = true;
    event.piggyCoins = 0;
    event.piggyStart = BackendTime::BackendNow();
    event.piggyBuyout = BackendTime::Unknown();
    event.isSpecialOfferBought = false;
    event.isSpecialOfferRewardCollected = false;
    event.piggySmallRewardStatuses.clear();
    // Leftover steps must go, because isPiggyEventActive needs a balance of 0. They are subtracted
    // with SaveLater, ahead of the immediate save below.
    if (const std::int32_t steps = piggySteps(); steps != 0)
        BalancesManager::Instance().subtractFromBalance(BALANCE_STEP, steps, PendingActionMode::SaveLater);
    updatePiggyEventOnBackend(event);

    // Reports come after the update because getHoursRemaining works from the record, where the new
    // start has to be in place.
    logPiggyBankEvent(AnalyticsEvent::EventStart);
    JSONObject hours;
    hours.set("remained_time", getHoursRemaining());
    report("piggy_bank_start", hours);
    JSONObject start;
    start.set("event_id", eventInfo().id);
    start.set("event_name", eventInfo().name);
    report("live_op_start", start);
}

// Observers are told only if the event is really no longer active, while the successful buyout is
// logged in both cases.
void PiggyEventManager::finishPiggyEvent() {
    if (!isPiggyEventActive()) signalOnPiggyEventFinished_.invoke();
    logPiggyBankEvent(AnalyticsEvent::BuyOutSuccess);
}

void PiggyEventManager::logPiggyBankEvent(AnalyticsEvent event) {
    JSONObject params;
    params.set("name", analyticsName(event));
    report("Piggy Bank Event", params);
}

void PiggyEventManager::updatePiggyEventOnBackend(const PlayerPiggyEvent& event) {
    queuePendingAction(std::make_shared<UpdatePiggyEventAction>(event), PendingActionMode::SaveImmediately);
}

}  // namespace bw
