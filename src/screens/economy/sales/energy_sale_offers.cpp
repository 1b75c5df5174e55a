/*
 * Decides when the two energy offers may start and links them in a cycle: the super offer needs
 * the flash offer marked as bought, and its finish clears that mark so the flash offer can come
 * round again.
 */
#include "screens/economy/sales/energy_sale_offers.h"

#include "game/economy/offers/offer_store.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/sale_services.h"

namespace bw {

template <class Self>
std::optional<SaleLimit> EnergySaleOffer<Self>::saleLimits() const {
    return SaleManager::energySaleLimit();
}

// The member is defined in this source file, so each offer class needs its own instantiation here
// or linking fails.
template class EnergySaleOffer<FlashEnergySaleInfo>;
template class EnergySaleOffer<SuperEnergySaleInfo>;

bool FlashEnergySaleInfo::isStartConditionFullFilled() {
    if (SaleServices::current().currentEnergy() != 0) return false;
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    // No history entry counts as never bought.
    return !own || !own->hasSaleBought;
}

bool SuperEnergySaleInfo::isStartConditionFullFilled() {
    const std::int64_t lastPayment = OfferStore::current().paymentStats().lastPaymentTime;
    // Exactly 72 hours, 259,200,000 ms, is enough; one millisecond less is not.
    if (BackendTime::Now().asBackendTime() - lastPayment < 72 * kHourMs) return false;
    if (SaleServices::current().currentEnergy() != 0) return false;
    const auto flash = SaleManager::Instance().getSaleHistoryInfo(std::string(FlashEnergySaleInfo::kSaleId));
    return flash && flash->hasSaleBought;
}

void SuperEnergySaleInfo::onSaleFinish() {
    ISaleInfo::onSaleFinish();
    SaleManager::Instance().setSaleBought(false, std::string(FlashEnergySaleInfo::kSaleId));
}

}  // namespace bw
