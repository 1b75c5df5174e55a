/*
 * Keeps a copy of the record's crystals and signals its changes, while adding and spending go
 * through the pending action queue. The copy is not altered by either request but by the next
 * record that arrives. Analytics follow only an accepted action.
 */
#include "game/economy/wallet/crystals_manager.h"

#include <fmt/format.h>

#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/engine/log.h"

namespace bw {

void CrystalsManager::init() {
    subscribeToPlayerRecord(*this, &CrystalsManager::onPlayerUpdated);
}

void CrystalsManager::onPlayerUpdated(const Player& player) {
    setCrystalsQuantity(player.coreData->crystals);
}

void CrystalsManager::setCrystalsQuantity(std::int32_t value) {
    // The copy starts at 0, so a first record with 0 crystals raises no signal; a listener that
    // needs the starting value reads crystalsQuantity.
    if (value == crystalsQuantity_) return;
    // Stored before the signal, so listeners that call isEnoughCrystals are answered with the new
    // amount.
    crystalsQuantity_ = value;
    signalOnCrystalsUpdated_.invoke(value);
}

void CrystalsManager::addCrystals(std::int32_t amount, RefererCategory category,
                                  const std::optional<InGameEventInfo>& currentEvent, std::string_view productId,
                                  PendingActionMode mode) {
    if (!queuePendingAction(std::make_shared<AddCrystalsAction>(amount), mode)) return;
    EconomyAnalytics::current().logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Crystals, amount,
                                                    category, currentEvent, productId);
}

bool CrystalsManager::subtractCrystals(std::string_view productId, std::int32_t amount, RefererCategory refererCategory,
                                       const std::optional<InGameEventInfo>& currentEvent) {
    // Checked against the copy before anything is queued, so a price above the held amount never
    // becomes an action.
    if (!isEnoughCrystals(amount)) {
        engine::Log::warning(fmt::format("[Crystals] {} crystals asked for \"{}\" with {} held; nothing spent", amount,
                                         productId, crystalsQuantity_));
        return false;
    }
    if (!queuePendingAction(std::make_shared<UseCrystalsAction>(amount), PendingActionMode::SaveImmediately)) {
        return false;
    }
    // Reported even when the product id is empty, unlike the spending of coins.
    EconomyAnalytics::current().logCrystalUsage(amount, refererCategory, productId, currentEvent);
    return true;
}

#if BW_DEV_BUILD
void CrystalsManager::cheatAddCrystals(std::int32_t amount) {
    queuePendingAction(std::make_shared<CheatAddCrystals>(amount), PendingActionMode::SaveImmediately);
}
#endif

}  // namespace bw
