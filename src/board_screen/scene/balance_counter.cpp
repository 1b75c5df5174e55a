#include "board_screen/scene/balance_counter.h"

#include "economy/levels/experience_manager.h"
#include "economy/wallet/coins_manager.h"
#include "economy/wallet/crystals_manager.h"

namespace bw {

std::optional<std::string> BalanceCounter::flyingPrizeTemplate() const {
    if (pieceTemplate.empty()) return std::nullopt;
    return pieceTemplate;
}

void BalanceCounter::updateDisplay(std::int32_t newCount) {
    if (!label) return;
    label->setText(format ? format(newCount) : std::to_string(newCount));
}

std::int32_t BalanceCounter::coinsBalance() {
    return CoinsManager::hasInstance() ? CoinsManager::Instance().coins().value() : -1;
}

std::int32_t BalanceCounter::crystalsBalance() {
    return CrystalsManager::hasInstance() ? CrystalsManager::Instance().crystalsQuantity() : -1;
}

std::int32_t BalanceCounter::experienceBalance() {
    return ExperienceManager::hasInstance() ? ExperienceManager::Instance().experience().value() : -1;
}

std::int32_t BalanceCounter::playerLevel() {
    return ExperienceManager::hasInstance() ? ExperienceManager::Instance().currentLevel().value() : -1;
}

}  // namespace bw
