/*
 * Describes three timed decoration offers to the sale manager. The base fixes the length and the
 * expiry rule and declares questions about decorations and spending; the template under it adds
 * the factory half, so a concrete offer is left to supply its ids, its product and its start
 * condition. The manager makes an offer through its factory, asks the start condition before a
 * run, and matches a confirmed payment to it by product and extra benefit id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/wallet/decor_id.h"
#include "screens/economy/sales/sale_info.h"

namespace bw {

// The decoration offers (not registered in this build): a day each, at most once, under the small limits.
class DecorSaleInfo : public ISaleInfo, public ISaleFactory {
public:
    std::string getSaleTitle() const override { return ""; }
    std::int64_t getDuration() const override { return 24 * kHourMs; }
    // With true, the manager's expiry pass ends the offer once now is past its end time; with
    // false, passing the end time alone would leave it active.
    bool shouldFinishOnExpire() const override { return true; }
    std::optional<SaleLimit> saleLimits() const override;

    // The decorations of the offer's benefit; none without a price-list purchase.
    std::vector<DecorId> benefitDecors() const;
    // Builds the whole decoration list on each call, so keep the result when asking repeatedly.
    bool containsDecor() const { return !benefitDecors().empty(); }
    bool isDecorBought() const;
    bool isSaleBought() const;
    // The history entry exists and its finish time lies before now.
    bool isFinished() const;
    bool areTotalSpendsInRange(std::int32_t max) const;
    // Coins spent on animal decorations in [higherThanCoins, lowerThanCoins) or crystals in
    // [higherThanCrystals, lowerThanCrystals); an upper bound of 0 or below is open.
    bool spendEnough(std::int64_t higherThanCoins, std::int64_t higherThanCrystals, std::int64_t lowerThanCoins,
                     std::int64_t lowerThanCrystals) const;
    std::int64_t getAnimalDecorSumInCoins() const;
    std::int64_t getAnimalDecorSumInCrystals() const;
};

// Self must be the concrete offer class itself: createSale makes a new Self, which needs a default
// constructor.
template <class Self>
class DecorSaleDefinition : public DecorSaleInfo, public std::enable_shared_from_this<Self> {
public:
    std::shared_ptr<ISaleFactory> createSale() const override { return std::make_shared<Self>(); }
    // Hands out the same object under its other interface, so factory and definition share one
    // lifetime. The object must already be held by a shared_ptr, as one from createSale is;
    // otherwise shared_from_this throws.
    std::shared_ptr<ISaleInfo> getSaleInfo() override { return this->shared_from_this(); }
};

class PetLoverSaleOrchidInfo final : public DecorSaleDefinition<PetLoverSaleOrchidInfo> {
public:
    // This id keys the registration, the player's history entry and the stored end and pop-up
    // times, so changing it cuts the offer off from what was saved before.
    static constexpr std::string_view kSaleId = "PetLoverSaleOrchid";
    static constexpr std::int64_t SUM_IN_COINS = 200;
    static constexpr std::int64_t SUM_IN_CRYSTALS = 20;
    static constexpr std::int32_t MAX_TOTAL_SPENDS = 10;

    SaleType getSaleType() const override { return SaleType::PetLoverSale; }
    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getPurchaseId(std::int32_t) const override { return "p_2"; }
    bool isStartConditionFullFilled() override;
    std::string getSaleButtonTemplateId() const override { return "PetLoverSaleOrchidIcon"; }
    // Picks this offer's gift from the purchase and, with the product id, tells which offer a
    // payment belongs to.
    std::string getPurchaseExtraBenefitId() const override { return "pet_lover_sale_orchid"; }
};

class PetLoverSaleDogInfo final : public DecorSaleDefinition<PetLoverSaleDogInfo> {
public:
    static constexpr std::string_view kSaleId = "PetLoverSaleDog";
    static constexpr std::int64_t SUM_IN_COINS = 1000;
    static constexpr std::int64_t SUM_IN_CRYSTALS = 100;

    // Shared with the orchid offer: a start by type returns whichever of the two is active and
    // registered first.
    SaleType getSaleType() const override { return SaleType::PetLoverSale; }
    std::string getSaleId() const override { return std::string(kSaleId); }
    std::string getPurchaseId(std::int32_t) const override { return "p_5"; }
    // The manager's start check ends in this call, so its status stays NotAvailable and no run
    // begins.
    bool isStartConditionFullFilled() override { return false; }
    std::string getSaleButtonTemplateId() const override { return "PetLoverSaleDogIcon"; }
    std::string getPurchaseExtraBenefitId() const override { return "pet_lover_sale_dog"; }
};

class InteriorDecoratorSaleInfo final : public DecorSaleDefinition<InteriorDecoratorSaleInfo> {
public:
    static constexpr std::string_view kSaleId = "InteriorDecoratorSale";
    static constexpr std::int64_t SUM_IN_COINS = 1000;
    static constexpr std::int64_t SUM_IN_CRYSTALS = 100;
    static constexpr std::int32_t MIN_TASK = 8;
    static constexpr std::int32_t MAX_TOTAL_SPENDS = 10;

    SaleType getSaleType() const override { return SaleType::InteriorDecorSale; }
    std::string getSaleId() const override { return std::string(kSaleId); }
    // The same product as the dog offer, so only the extra benefit id tells their payments apart.
    std::string getPurchaseId(std::int32_t) const override { return "p_5"; }
    bool isStartConditionFullFilled() override;
    std::string getSaleButtonTemplateId() const override { return "InteriorDecoratorSaleIcon"; }
    std::string getPurchaseExtraBenefitId() const override { return "interior_decorator_sale"; }
};

}  // namespace bw
