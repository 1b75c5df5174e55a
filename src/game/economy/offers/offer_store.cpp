#include "game/economy/offers/offer_store.h"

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
        if (done) done(false);
    }
    PaymentStats paymentStats() const override { return {}; }
};

NoOfferStore noStore;
IOfferStore* installed = nullptr;

}  // namespace

const BonusGift* OfferProduct::extraBenefit(const std::string& extraId) const {
    const auto found = extraBenefits.find(extraId);
    return found == extraBenefits.end() ? nullptr : &found->second;
}

IOfferStore& OfferStore::current() {
    return installed ? *installed : noStore;
}

void OfferStore::install(IOfferStore* store) {
    installed = store;
}

bool OfferStore::isInstalled() {
    return installed != nullptr;
}

}  // namespace bw
