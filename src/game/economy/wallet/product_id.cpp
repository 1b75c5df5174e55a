/*
 * Turns a product of the platform's FakeStore into the game's InAppProduct, or gives none for an
 * id it lacks.
 */
#include "game/economy/wallet/product_id.h"

#include "platform/devices/fake_store.h"

namespace bw {

std::optional<InAppProduct> ProductId::getInAppProduct(std::string_view id) {
    const auto product = devices::FakeStore::product(id);
    if (!product) return std::nullopt;
    InAppProduct inApp = InAppProduct::create(product->category, product->price, product->currency);
    // create takes only category, price and currency, so the remaining fields are filled in here.
    inApp.id = product->id;
    inApp.storeId = product->storeId;
    inApp.isNonConsumable = product->isNonConsumable;
    return inApp;
}

std::optional<InAppPrice> ProductId::priceById(std::string_view id) {
    auto product = getInAppProduct(id);
    if (!product) return std::nullopt;
    return product->price;
}

}  // namespace bw
