#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/json/json_object.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// A product of the price list as its buyers see it.
class IGamePurchase {
public:
    virtual ~IGamePurchase() = default;

    virtual std::string productId() const = 0;
    virtual std::string fullProductId() const = 0;
    // None for a product of its own.
    virtual const IGamePurchase* parentPurchase() const = 0;
    virtual const BonusGift& benefit() const = 0;
};

class Purchase;

// An alternative benefit of a real-money product, bought with the parent's price and chosen by its extra id.
class ExtraBenefit final : public IGamePurchase {
public:
    ExtraBenefit() = default;
    ExtraBenefit(std::string extraId, BonusGift benefit, const Purchase* parent);

    std::string productId() const override { return productId_; }
    // The parent's product id, "." and the extra id.
    std::string fullProductId() const override;
    const IGamePurchase* parentPurchase() const override;
    const BonusGift& benefit() const override { return benefit_; }

    static ExtraBenefit fromJSON(const JSONObject& obj, const Purchase* parent);

private:
    std::string productId_;
    BonusGift benefit_;
    const Purchase* parent_ = nullptr;
};

// A real-money product: its dollar price, benefit and alternative benefits. Owned through a shared pointer,
// since its alternatives point back at it.
class Purchase final : public IGamePurchase {
public:
    Purchase() = default;
    Purchase(const Purchase&) = delete;
    Purchase& operator=(const Purchase&) = delete;

    std::int32_t dollarPrice = 0;

    std::string productId() const override { return productId_; }
    std::string fullProductId() const override { return productId_; }
    const IGamePurchase* parentPurchase() const override { return nullptr; }
    const BonusGift& benefit() const override { return benefit_; }

    // None when the product has no such alternative.
    const ExtraBenefit* getExtraBenefit(const std::string& id) const;
    const std::map<std::string, ExtraBenefit>& extraBenefits() const { return extraBenefits_; }

    // Keys "productId", "dollarPrice", "benefit", "extraBenefits"; a later extra of one id replaces an earlier.
    static std::shared_ptr<Purchase> fromJSON(const JSONObject& obj);
    static std::shared_ptr<Purchase> make(std::string productId, std::int32_t dollarPrice, BonusGift benefit);

private:
    std::string productId_;
    BonusGift benefit_;
    std::map<std::string, ExtraBenefit> extraBenefits_;
};

// A product bought with coins or crystals.
class InnerProduct final : public IGamePurchase {
public:
    InnerProduct() = default;
    InnerProduct(std::string productId, std::int32_t coinsPrice, std::int32_t crystalsPrice, BonusGift benefit)
        : coinsPrice(coinsPrice),
          crystalsPrice(crystalsPrice),
          benefit_(std::move(benefit)),
          productId_(std::move(productId)) {}

    std::int32_t coinsPrice = 0;
    std::int32_t crystalsPrice = 0;

    std::string productId() const override { return productId_; }
    std::string fullProductId() const override { return productId_; }
    const IGamePurchase* parentPurchase() const override { return nullptr; }
    const BonusGift& benefit() const override { return benefit_; }
    BonusGift& benefit() { return benefit_; }

    static InnerProduct fromJSON(const JSONObject& obj);
    // "coinsPrice" and "crystalsPrice" only when not 0, then "benefit" and "productId".
    JSONObject toJSON() const;

private:
    BonusGift benefit_;
    std::string productId_;
};

}  // namespace bw
