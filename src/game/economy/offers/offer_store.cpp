/*
 * Routes store access through one slot whose fallback is a store that sells nothing, so callers of
 * current() get a reference and need no null check.
 */
#include "game/economy/offers/offer_store.h"

#include "core/runtime/current_slot.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

class NoOfferStore final : public IOfferStore {
public:
    std::optional<OfferProduct> paymentPurchaseById(const std::string& /*productId*/) const override {
        return std::nullopt;
    }
    std::optional<std::string> storePrice(const std::string& /*productId*/) const override { return std::nullopt; }
    void buy(const OfferPayment& payment, std::function<void(bool)> done) override {
        engine::Log::warning("[OfferStore] no store connection; the purchase of " + payment.productId + " fails");
        // The callback runs before buy() returns, so the caller's state must be ready beforehand;
        // an empty callback is skipped.
        if (done) done(false);
    }
    PaymentStats paymentStats() const override { return {}; }
};

using StoreSlot = CurrentSlot<IOfferStore, NoOfferStore>;

}  // namespace

const BonusGift* OfferProduct::extraBenefit(const std::string& extraId) const {
    // The returned pointer refers into this product's own map and must not outlive the product.
    const auto found = extraBenefits.find(extraId);
    return found == extraBenefits.end() ? nullptr : &found->second;
}

IOfferStore& OfferStore::current() {
    return StoreSlot::current();
}

void OfferStore::install(IOfferStore* store) {
    StoreSlot::install(store);
}

bool OfferStore::isInstalled() {
    // Asks installed() because current() would answer with the fallback.
    return StoreSlot::installed() != nullptr;
}

}  // namespace bw
