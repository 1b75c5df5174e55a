/*
 * Builds the two product maps from a price list's JSON and answers lookups in them. addEach fills
 * both maps and is the one place where entries are refused, so each product it stores has a
 * non-empty id equal to its key. findProduct serves both lookups, and getPurchaseBenefit builds on
 * the payments lookup before it turns to the product's alternatives.
 */
#include "game/economy/wallet/full_price_list.h"

#include "platform/engine/log.h"

namespace bw {

namespace {

template <class Product, class Read>
void addEach(const std::optional<JSONArray>& items, std::map<std::string, std::shared_ptr<const Product>>& products,
             Read read) {
    // An absent array is no error: the map stays empty and nothing is logged.
    if (!items) return;
    for (const auto& item : items->getObjectEnumerator()) {
        std::shared_ptr<const Product> product = item ? read(*item) : nullptr;
        if (!product || product->productId().empty() || products.contains(product->productId())) {
            engine::Log::error("wrong purchase");
            continue;
        }
        // The move is only a cast at this point. The pointer is taken inside emplace, after
        // productId() has been evaluated, so using product twice in one call is sound.
        products.emplace(product->productId(), std::move(product));
    }
}

template <class Product>
std::shared_ptr<const Product> findProduct(const std::map<std::string, std::shared_ptr<const Product>>& products,
                                           const std::optional<std::string>& id) {
    // An absent id is answered like an unknown one, so an optional value can be passed on without
    // a check.
    if (!id) return nullptr;
    const auto found = products.find(*id);
    return found == products.end() ? nullptr : found->second;
}

}  // namespace

FullPriceList FullPriceList::fromJSON(const JSONObject& obj) {
    FullPriceList list;
    addEach(obj.getArray("innerProducts"), list.idsToInnerPurchases,
            [](const JSONObject& item) { return std::make_shared<const InnerProduct>(InnerProduct::fromJSON(item)); });
    addEach(obj.getArray("payments"), list.idsToPaymentPurchases,
            [](const JSONObject& item) { return std::shared_ptr<const Purchase>(Purchase::fromJSON(item)); });
    return list;
}

std::shared_ptr<const Purchase> FullPriceList::getPaymentPurchaseById(const std::optional<std::string>& id) const {
    return findProduct(idsToPaymentPurchases, id);
}

std::shared_ptr<const InnerProduct> FullPriceList::getInnerPurchaseById(const std::optional<std::string>& id) const {
    return findProduct(idsToInnerPurchases, id);
}

const BonusGift* FullPriceList::getPurchaseBenefit(const std::string& productId,
                                                   const std::optional<std::string>& extraId) const {
    const auto purchase = getPaymentPurchaseById(productId);
    if (!purchase) return nullptr;
    // The address lies inside the Purchase. The local shared pointer ends with this call, so the
    // result lasts only as long as the list, or another holder, keeps the product.
    if (!extraId || extraId->empty()) return &purchase->benefit();
    const ExtraBenefit* extra = purchase->getExtraBenefit(*extraId);
    return extra ? &extra->benefit() : nullptr;
}

}  // namespace bw
