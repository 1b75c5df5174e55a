#include "screens/economy/currency_views/currency_counters.h"

#include "core/subjects/root_subject_context.h"
#include "core/time/numbers_format.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"

namespace bw {

std::optional<std::string> CurrencyCounter::flyingPrizeTemplate() const {
    if (pieceTemplate.empty()) return std::nullopt;
    return pieceTemplate;
}

void CurrencyCounter::updateDisplay(std::int32_t newCount) {
    if (ui::Label* label = countLabel()) label->setText(NumbersFormat::formatLongNumber(newCount));
}

std::int32_t CoinsQuantityAutoupdate::getCurrentCount() const {
    return CoinsManager::hasInstance() ? CoinsManager::Instance().coinsQuantity() : -1;
}

void CoinsQuantityAutoupdate::start() {
    CurrencyCounter::start();
    auto* context = gameObject().addComponent<RootSubjectContext>();
    if (!CoinsManager::hasInstance()) return;
    CoinsManager::Instance().coins().subscribe(
        context, SubjectHandler<std::int32_t>([self = engine::Ref<CoinsQuantityAutoupdate>(this)](std::int32_t coins) {
            if (CoinsQuantityAutoupdate* counter = self.get()) counter->updateCount(coins);
        }),
        false);
}

std::int32_t CrystalsQuantityAutoUpdate::getCurrentCount() const {
    return CrystalsManager::hasInstance() ? CrystalsManager::Instance().crystalsQuantity() : -1;
}

void CrystalsQuantityAutoUpdate::onEnable() {
    if (!CrystalsManager::hasInstance()) return;
    listener_ = CrystalsManager::Instance().signalOnCrystalsUpdated().addListener(
        [this](std::int32_t crystals) { updateCount(crystals); });
    refresh();
}

void CrystalsQuantityAutoUpdate::onDisable() {
    if (listener_ && CrystalsManager::hasInstance()) {
        CrystalsManager::Instance().signalOnCrystalsUpdated().removeListener(*listener_);
    }
    listener_.reset();
}

}  // namespace bw
