/*
 * Computes prices that climb with purchases and sink again over time. Each operation reads the
 * entry afresh from the current player's record, works on that copy and sends a changed one back
 * as a pending action. Settings and the decay length stay in memory. Price and purchase both use
 * the stored step as it is, so updateProgressivePrices has to run first for a decay that is due to
 * count.
 */
#include "game/economy/wallet/progressive_prices_manager.h"

#include <algorithm>

#include "core/utils/rounding.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/progressive_price_actions.h"
#include "record/holders/api.h"

namespace bw {

// The price rises by 0.2 of the basic price per step, up to 5 steps, so at most to 1.0 + 0.2 x 5 =
// 2 times. The interval of 14,400,000 milliseconds is 4 hours.
ProgressivePricesManager::ProgressivePricesManager()
    : progressivePrices_{{std::string(kDuplicate), true}},
      progressiveParams_{{std::string(kDuplicate), ProgressiveLocalParams{1.0f, 0.2f, 5, 14'400'000, 0}}} {}

void ProgressivePricesManager::init() {
    for (auto& [progressiveId, params] : progressiveParams_) {
        // Each log-in may bring another player: the end of the decay is rebuilt from the stored entry.
        params.refreshMaxTime = 0;
        // Without a stored entry a purchase would return early and never raise the step.
        if (!storedEntry(progressiveId)) updateBackend(ProgressivePrices(progressiveId, 0, BackendTime::Unknown()));
    }
}

std::optional<ProgressivePrices> ProgressivePricesManager::storedEntry(std::string_view progressiveId) const {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (!player) return std::nullopt;
    return readRecordProgressivePrices(*player).getProgressivePrice(progressiveId);
}

bool ProgressivePricesManager::isAvailableProgressiveBuyout(std::string_view progressiveId) const {
    const auto found = progressivePrices_.find(progressiveId);
    return found != progressivePrices_.end() && found->second;
}

std::int32_t ProgressivePricesManager::getProgressivePrice(std::string_view progressiveId,
                                                           std::int32_t basicPrice) const {
    return isAvailableProgressiveBuyout(progressiveId) ? calculateProgressivePrice(progressiveId, basicPrice)
                                                       : basicPrice;
}

std::int32_t ProgressivePricesManager::calculateProgressivePrice(std::string_view progressiveId,
                                                                 std::int32_t basicPrice) const {
    const auto entry = storedEntry(progressiveId);
    const auto params = progressiveParams_.find(progressiveId);
    if (!entry || params == progressiveParams_.end()) return basicPrice;
    // With the built-in settings, step 3 gives 1.0 + 0.2 x 3 = 1.6, so a basic price of 50 becomes
    // 80.
    const float multiplier =
        params->second.basicMultiplier + params->second.step * static_cast<float>(entry->currentStep);
    return static_cast<std::int32_t>(roundHalfToEven(multiplier * static_cast<float>(basicPrice)));
}

void ProgressivePricesManager::buyProgressiveElement(std::string_view progressiveId) {
    if (!isAvailableProgressiveBuyout(progressiveId)) return;
    auto entry = storedEntry(progressiveId);
    const auto params = progressiveParams_.find(progressiveId);
    if (!entry || params == progressiveParams_.end()) return;
    entry->currentStep = std::min(params->second.maxLevel, entry->currentStep + 1);
    // Uses the step already raised, one interval for each: a purchase that reaches step 3 takes 12
    // hours to decay fully.
    params->second.refreshMaxTime = params->second.interval * entry->currentStep;
    entry->lastUsageTime = BackendTime::BackendNow();
    updateBackend(*entry);
}

// Changes the entry and settings passed in; saving is left to the caller. Example: at step 3 with
// 4-hour intervals the decay ends 12 hours after the purchase. After 5 hours 7 remain, and 7 / 4 +
// 1 gives step 2. The length becomes 8 hours and the last use moves to 4 hours after the purchase,
// so the end is still at 12.
bool ProgressivePricesManager::calculateTimeToReducePriceSteps(ProgressivePrices& entry,
                                                               ProgressiveLocalParams& params) const {
    // Without a valid server time or a first purchase there is nothing to measure from, and the
    // interval is a divisor below.
    if (!BackendTime::isTimeValid() || !entry.lastUsageTime.isTimeSet() || params.interval <= 0) return false;
    if (params.refreshMaxTime == 0) params.refreshMaxTime = params.interval * entry.currentStep;
    const BackendTime end = entry.lastUsageTime + params.refreshMaxTime;
    const std::int64_t remaining = end.timeSince(BackendTime::BackendNow());
    // A started interval still counts as a step: with exactly 8 of 12 hours left the step is still
    // 3, and it falls to 2 a millisecond later. Once the end is reached it is 0.
    const std::int64_t allowed = remaining >= 1 ? remaining / params.interval + 1 : 0;
    // At the purchase's own millisecond the time left is a whole number of intervals: never a step higher.
    const auto newStep = static_cast<std::int32_t>(std::min<std::int64_t>(entry.currentStep, allowed));
    if (newStep == entry.currentStep) return false;
    // The end stays where the purchase put it, also for the next process, which rebuilds refreshMaxTime from
    // the stored step.
    entry.currentStep = newStep;
    params.refreshMaxTime = params.interval * newStep;
    entry.lastUsageTime = end - params.refreshMaxTime;
    return true;
}

void ProgressivePricesManager::updateProgressivePrices(std::string_view progressiveId) {
    auto entry = storedEntry(progressiveId);
    const auto params = progressiveParams_.find(progressiveId);
    if (!entry || params == progressiveParams_.end()) return;
    // Saves only after a change, so repeated calls within one interval queue nothing.
    if (calculateTimeToReducePriceSteps(*entry, params->second)) updateBackend(*entry);
}

void ProgressivePricesManager::updateBackend(const ProgressivePrices& entry) {
    queuePendingAction(std::make_shared<UpdateProgressivePriceAction>(entry), PendingActionMode::SaveImmediately);
}

}  // namespace bw
