/*
 * Reads products and their benefits from JSON and ties alternative benefits to the product they
 * belong to. Purchase::fromJSON creates the Purchase first and then gives each ExtraBenefit a
 * plain pointer to it. That pointer owns nothing, so an ExtraBenefit, even a copied one, may use
 * its parent only while the Purchase lives.
 */
#include "game/economy/wallet/game_purchase.h"

namespace bw {

namespace {

BonusGift readBenefit(const JSONObject& obj) {
    const auto benefit = obj.getObject("benefit");
    // A product without a benefit object gets a default gift instead of being refused.
    return benefit ? JSONObject::read<BonusGift>(*benefit) : BonusGift();
}

}  // namespace

ExtraBenefit::ExtraBenefit(std::string extraId, BonusGift benefit, const Purchase* parent)
    : productId_(std::move(extraId)), benefit_(std::move(benefit)), parent_(parent) {}

std::string ExtraBenefit::fullProductId() const {
    // Extra id "b" of product "a" gives "a.b"; without a parent the text starts with the point,
    // ".b".
    return (parent_ ? parent_->productId() : std::string()) + "." + productId_;
}

const IGamePurchase* ExtraBenefit::parentPurchase() const {
    return parent_;
}

ExtraBenefit ExtraBenefit::fromJSON(const JSONObject& obj, const Purchase* parent) {
    return ExtraBenefit(obj.getString("productId").value_or(""), readBenefit(obj), parent);
}

const ExtraBenefit* Purchase::getExtraBenefit(const std::string& id) const {
    const auto found = extraBenefits_.find(id);
    return found == extraBenefits_.end() ? nullptr : &found->second;
}

std::shared_ptr<Purchase> Purchase::fromJSON(const JSONObject& obj) {
    auto purchase = make(obj.getString("productId").value_or(""), obj.getInt("dollarPrice"), readBenefit(obj));
    if (const auto extras = obj.getArray("extraBenefits")) {
        for (const auto& extra : extras->getObjectEnumerator()) {
            if (!extra) continue;
            // make has already put the Purchase at its final address, so this pointer still holds
            // after the shared pointer is returned.
            ExtraBenefit benefit = ExtraBenefit::fromJSON(*extra, purchase.get());
            // The id is taken before benefit is moved into the map, which would leave its text
            // unspecified.
            const std::string id = benefit.productId();
            purchase->extraBenefits_.insert_or_assign(id, std::move(benefit));
        }
    }
    return purchase;
}

std::shared_ptr<Purchase> Purchase::make(std::string productId, std::int32_t dollarPrice, BonusGift benefit) {
    // The members are filled in after construction because a Purchase cannot be copied, and its
    // extras need the address it is created at.
    auto purchase = std::make_shared<Purchase>();
    purchase->productId_ = std::move(productId);
    purchase->dollarPrice = dollarPrice;
    purchase->benefit_ = std::move(benefit);
    return purchase;
}

InnerProduct InnerProduct::fromJSON(const JSONObject& obj) {
    return InnerProduct(obj.getString("productId").value_or(""), obj.getInt("coinsPrice"), obj.getInt("crystalsPrice"),
                        readBenefit(obj));
}

JSONObject InnerProduct::toJSON() const {
    JSONObject obj;
    if (coinsPrice != 0) obj.set("coinsPrice", coinsPrice);
    if (crystalsPrice != 0) obj.set("crystalsPrice", crystalsPrice);
    obj.set("benefit", benefit_.toJSON());
    obj.set("productId", productId_);
    return obj;
}

}  // namespace bw
