/*
 * Mirrors the record's named balances into observable amounts and turns requested changes into
 * queued actions. The add and subtract methods do not touch the subjects; these follow when a
 * published record reaches onPlayerUpdated.
 */
#include "game/economy/wallet/balances_manager.h"

#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/balances_actions.h"
#include "platform/engine/log.h"

namespace bw {

void BalancesManager::init() {
    subscribeToPlayerRecord(*this, &BalancesManager::onPlayerUpdated);
}

void BalancesManager::onPlayerUpdated(const Player& player) {
    setNewBalances(readRecordBalances(player));
}

void BalancesManager::setNewBalances(const PlayerBalances& balances) {
    // Stored before the subjects are told, so an observer that asks for a new currency during the
    // loop already gets the new amounts.
    currentBalances_ = balances;
    for (const auto& [currency, subject] : balanceSubjects_) subject->setValue(balances.getBalance(currency));
}

BehaviorSubject<std::int32_t>& BalancesManager::getBalance(std::string_view currency) {
    if (currency.empty()) {
        engine::Log::error("[Balances] getBalance asked for a currency without an id; it answers 0");
        return emptyIdBalance_;
    }
    auto found = balanceSubjects_.find(currency);
    if (found == balanceSubjects_.end()) {
        found =
            balanceSubjects_.emplace(std::string(currency), std::make_unique<BehaviorSubject<std::int32_t>>(0)).first;
        // A subject made after the first record takes its amount at once instead of showing 0
        // until the next record.
        if (currentBalances_) found->second->setValue(currentBalances_->getBalance(currency));
    }
    return *found->second;
}

// The save mode is fixed here, while a subtraction leaves it to the caller.
void BalancesManager::addToBalance(std::string_view currency, std::int32_t amount) {
    queuePendingAction(std::make_shared<BalancesAddToBalanceAction>(std::string(currency), amount),
                       PendingActionMode::SaveImmediately);
}

void BalancesManager::subtractFromBalance(std::string_view currency, std::int32_t amount, PendingActionMode mode) {
    queuePendingAction(std::make_shared<BalancesSubtractFromBalanceAction>(std::string(currency), amount), mode);
}

}  // namespace bw
