/*
 * Mirrors the coins of the player record and turns requests to change them into pending actions.
 * Neither adding nor spending touches the mirrored amount here; it follows when a record reaches
 * onPlayerUpdated. Analytics are called only after the queue has accepted the action.
 */
#include "game/economy/wallet/coins_manager.h"

#include <fmt/format.h>

#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/engine/log.h"

namespace bw {

void CoinsManager::init() {
    subscribeToPlayerRecord(*this, &CoinsManager::onPlayerUpdated);
}

void CoinsManager::onPlayerUpdated(const Player& player) {
    setCoinsQuantity(player.coreData->coins);
}

void CoinsManager::setCoinsQuantity(std::int32_t value) {
    // Set before the subject, so a subscriber that asks coinsQuantity or isEnoughCoins while being
    // notified gets the new amount.
    coinsQuantity_ = value;
    coins_.setValue(value);
}

void CoinsManager::addCoins(std::int32_t amount, RefererCategory category,
                            const std::optional<InGameEventInfo>& currentEvent, std::string_view productId,
                            PendingActionMode mode) {
    // A refused action ends here, so no coins are reported as earned that were never queued.
    if (!queuePendingAction(std::make_shared<AddCoinsAction>(amount), mode)) return;
    EconomyAnalytics::current().logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Coins, amount, category,
                                                    currentEvent, productId);
}

bool CoinsManager::subtractCoins(std::string_view productId, std::int32_t amount, RefererCategory refererCategory,
                                 const std::optional<InGameEventInfo>& currentEvent) {
    // Compares with the mirrored amount: with 100 held, 100 can be spent and 101 is refused.
    if (!isEnoughCoins(amount)) {
        engine::Log::warning(fmt::format("[Coins] {} coins asked for \"{}\" with {} held; nothing spent", amount,
                                         productId, coinsQuantity_));
        return false;
    }
    if (!queuePendingAction(std::make_shared<UseCoinsAction>(amount), PendingActionMode::SaveImmediately)) return false;
    // An empty product id spends the coins without a report, and the answer is still true.
    if (!productId.empty()) {
        EconomyAnalytics::current().logInnerCurrencyUsage(productId, amount, PaymentCurrency::Coins,
                                                          PurchaseReferer(refererCategory, ""), currentEvent);
    }
    return true;
}

#if BW_DEV_BUILD
void CoinsManager::cheatAddCoins(std::int32_t amount) {
    queuePendingAction(std::make_shared<CheatAddCoins>(amount), PendingActionMode::SaveImmediately);
}
#endif

}  // namespace bw
