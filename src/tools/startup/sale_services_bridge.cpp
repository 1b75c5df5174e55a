/*
 * Answers the sales code's questions from the game's running managers and from the log-in price
 * list. Two adapters do this: one turns price list entries into offer products and refuses
 * purchases, the other reads level, energy, finished tasks and player data and writes offer events
 * to the log. Neither keeps data of its own, so an answer reflects the managers at the time of the
 * call. install() registers both, and the managers are first touched when a question is asked.
 */
#include "tools/startup/sale_services_bridge.h"

#include <fmt/format.h>

#include "content/tasks/task_manager.h"
#include "core/json/json_array.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/level_manager.h"
#include "economy/offers/offer_store.h"
#include "economy/sales/sale_services.h"
#include "economy/store/daily_deals_in_shop.h"
#include "economy/wallet/pricelist_manager.h"
#include "platform/engine/log.h"
#include "server/holders/api.h"

namespace bw {

namespace {

// A product without a "benefit" object is read from an empty JSON object, so the gift takes the
// reader's result for missing fields.
BonusGift giftOf(const JSONObject& product) {
    return JSONObject::read<BonusGift>(product.getObject("benefit").value_or(JSONObject()));
}

// The real-money products of the log-in's price list ("payments"); the first product of an id wins. The store
// connection is not part of this build's offers yet: a purchase fails and no payment is recorded.
class PriceListOfferStore final : public IOfferStore {
public:
    // The price list is turned into JSON on each call and scanned from the start, so callers with
    // many lookups pay for a full conversion each time.
    std::optional<OfferProduct> paymentPurchaseById(const std::string& productId) const override {
        const JSONObject list = PricelistManager::Instance().priceList().toJSON();
        const std::optional<JSONArray> payments = list.getArray("payments");
        if (!payments) return std::nullopt;
        for (int i = 0; i < payments->Count(); ++i) {
            const std::optional<JSONObject> product = payments->getObject(i);
            if (!product || product->getString("productId").value_or("") != productId) continue;
            OfferProduct offer;
            offer.productId = productId;
            offer.dollarPrice = product->getInt("dollarPrice");
            offer.benefit = giftOf(*product);
            const std::optional<JSONArray> extras = product->getArray("extraBenefits");
            // The test of the array comes before its count, so a product without extras simply
            // leaves the map empty.
            for (int e = 0; extras && e < extras->Count(); ++e) {
                const std::optional<JSONObject> extra = extras->getObject(e);
                // Extras are keyed by their own product id. When two share an id the later one
                // overwrites the earlier, the reverse of the rule for products.
                if (extra) offer.extraBenefits[extra->getString("productId").value_or("")] = giftOf(*extra);
            }
            return offer;
        }
        return std::nullopt;
    }
    std::optional<std::string> storePrice(const std::string& productId) const override {
        const auto product = paymentPurchaseById(productId);
        if (!product) return std::nullopt;
        // The price is a whole number with a dollar sign in front: 5 becomes "$5".
        return fmt::format("${}", product->dollarPrice);
    }
    // The answer comes before this method returns, so the caller's state must be ready before the
    // call.
    void buy(const OfferPayment& payment, std::function<void(bool)> done) override {
        engine::Log::warning(fmt::format("[OfferStore] no store connection; {} fails", payment.productId));
        if (done) done(false);
    }
    PaymentStats paymentStats() const override { return {}; }
};

class GameSaleServices final : public ISaleServices {
public:
    std::int32_t playerLevel() const override { return LevelManager::Instance().currentLevel(); }
    std::int32_t currentEnergy() const override { return EnergyManager::Instance().energyAmount().value(); }
    std::optional<std::int32_t> doneMainTasks() const override {
        return TaskManager::Instance().mainTasks().getDoneTasks();
    }
    // Map tasks are done in order.
    std::optional<bool> isMainTaskDone(std::int32_t taskNumber) const override {
        // The count alone decides: with 5 tasks done, task 5 gives true and task 6 gives false.
        return TaskManager::Instance().mainTasks().getDoneTasks() >= taskNumber;
    }
    bool isDecorBought(const DecorId& /*decor*/) const override { return false; }
    std::optional<AnimalDecorSpend> animalDecorSpend() const override { return std::nullopt; }
    BackendTime playerCreated() const override {
        const PlayerPtr& player = Api::Instance().currentPlayer();
        // Without a current player the creation time is built from backend time 0.
        return BackendTime::createFromBackendTime(player ? player->created : 0);
    }
    std::vector<SaleBoardEvent> activeBoardEvents() const override { return {}; }
    // The callbacks are not stored, so neither is called.
    void subscribeBoardEvents(ISubjectContext& /*context*/, std::function<void(const std::vector<std::string>&)>,
                              std::function<void(const std::vector<std::string>&)>) override {}
    void logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state) override {
        engine::Log::log(fmt::format("[SaleManager] offer {} ({}) {}", offerId, purchaseId,
                                     state == OfferState::Conversion ? "bought" : "shown"));
    }
    void logSalePurchase(const std::string& saleId, const std::string& purchaseId) override {
        engine::Log::log(fmt::format("[SaleManager] sale {} bought ({})", saleId, purchaseId));
    }
    void createPopUp(const std::shared_ptr<ISaleInfo>& /*info*/, const std::shared_ptr<Sale>& /*sale*/,
                     std::function<void()> done) override {
        // Reports completion at once without showing anything, so a caller waiting for the pop-up
        // carries on.
        if (done) done();
    }
    std::optional<MiniRoute> customRoute(const std::string& /*saleId*/) const override { return std::nullopt; }
};

}  // namespace

void SaleServicesBridge::install() {
    // The registered pointers must outlive this call, hence the statics. A second call registers
    // the same two objects again.
    static PriceListOfferStore store;
    OfferStore::install(&store);
    static GameSaleServices services;
    SaleServices::install(&services);
}

}  // namespace bw
