/*
 * Gives a top panel counter its flying-piece template, its label text and the energy reading.
 */
#include "board_screen/scene/balance_counter.h"

#include "economy/energy/energy_manager.h"

namespace bw {

std::optional<std::string> BalanceCounter::flyingPrizeTemplate() const {
    if (pieceTemplate.empty()) return std::nullopt;
    return pieceTemplate;
}

void BalanceCounter::updateDisplay(std::int32_t newCount) {
    if (!label) return;
    label->setText(std::to_string(newCount));
}

std::int32_t BalanceCounter::energyBalance() {
    // Without an energy manager this is -1, the "nothing to show" value of `read`.
    return EnergyManager::hasInstance() ? EnergyManager::Instance().energyAmount().value() : -1;
}

}  // namespace bw
