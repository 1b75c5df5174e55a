/*
 * Decides whether a decor sale may start, from the decors in its offer, the player's purchases and
 * spending, and the sale's own history. DecorSaleInfo provides the checks, and each sale combines
 * them with its own limits; all of them must pass.
 */
#include "screens/economy/sales/decor_sale_offers.h"

#include <algorithm>

#include "game/economy/offers/offer_store.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/sale_services.h"

namespace bw {

std::optional<SaleLimit> DecorSaleInfo::saleLimits() const {
    return SaleManager::smallSalesLimit();
}

std::vector<DecorId> DecorSaleInfo::benefitDecors() const {
    const std::optional<OfferProduct> product = OfferStore::current().paymentPurchaseById(getPurchaseId(0));
    if (!product) return {};
    // An extra benefit replaces the product's own decors, even when it lists none.
    const BonusGift* extra = product->extraBenefit(getPurchaseExtraBenefitId());
    return extra ? extra->tasksDecors : product->benefit.tasksDecors;
}

bool DecorSaleInfo::isDecorBought() const {
    const std::vector<DecorId> decors = benefitDecors();
    // One owned decor is enough; an empty list, as for an unknown product, counts as not bought.
    return std::any_of(decors.begin(), decors.end(),
                       [](const DecorId& decor) { return SaleServices::current().isDecorBought(decor); });
}

bool DecorSaleInfo::isSaleBought() const {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    return own && own->hasSaleBought;
}

bool DecorSaleInfo::isFinished() const {
    const auto own = SaleManager::Instance().getSaleHistoryInfo(getSaleId());
    // A sale without history is not finished.
    return own && own->timeSaleFinished < BackendTime::Now();
}

bool DecorSaleInfo::areTotalSpendsInRange(std::int32_t max) const {
    return OfferStore::current().paymentStats().totalSpend <= max;
}

bool DecorSaleInfo::spendEnough(std::int64_t higherThanCoins, std::int64_t higherThanCrystals,
                                std::int64_t lowerThanCoins, std::int64_t lowerThanCrystals) const {
    const std::int64_t coins = getAnimalDecorSumInCoins();
    const std::int64_t crystals = getAnimalDecorSumInCrystals();
    // Lower bounds are inclusive, upper ones exclusive, and 0 means no upper bound. One currency
    // within its range suffices: for ranges of 100 to 500 coins and 10 to 50 crystals, 600 coins
    // and 20 crystals still pass.
    return (coins >= higherThanCoins && (lowerThanCoins <= 0 || coins < lowerThanCoins)) ||
           (crystals >= higherThanCrystals && (lowerThanCrystals <= 0 || crystals < lowerThanCrystals));
}

std::int64_t DecorSaleInfo::getAnimalDecorSumInCoins() const {
    const auto spend = SaleServices::current().animalDecorSpend();
    return spend ? spend->coins : 0;
}

std::int64_t DecorSaleInfo::getAnimalDecorSumInCrystals() const {
    const auto spend = SaleServices::current().animalDecorSpend();
    return spend ? spend->crystals : 0;
}

bool PetLoverSaleOrchidInfo::isStartConditionFullFilled() {
    // The dog sale's minimums serve as the upper bounds here, so a player who has reached both no
    // longer gets this sale.
    return !isDecorBought() && areTotalSpendsInRange(MAX_TOTAL_SPENDS) &&
           spendEnough(SUM_IN_COINS, SUM_IN_CRYSTALS, PetLoverSaleDogInfo::SUM_IN_COINS,
                       PetLoverSaleDogInfo::SUM_IN_CRYSTALS) &&
           !isSaleBought() && !isFinished();
}

bool InteriorDecoratorSaleInfo::isStartConditionFullFilled() {
    // There is no upper bound on decor spending here, and an unknown task state counts as not
    // done.
    return spendEnough(SUM_IN_COINS, SUM_IN_CRYSTALS, 0, 0) && areTotalSpendsInRange(MAX_TOTAL_SPENDS) &&
           !isDecorBought() && SaleServices::current().isMainTaskDone(MIN_TASK).value_or(false) && !isSaleBought() &&
           !isFinished();
}

}  // namespace bw
