/*
 * Adapts the game's managers to two interfaces that the offers and sales call through: a store for
 * real-money products and a set of services about the player. Neither adapter holds state; each
 * query reads the managers when it is asked, so there is nothing to refresh when the level, energy
 * or price list changes. An empty optional means "not known yet" or "no such product" and is kept
 * apart from zero and false. The install step hands out pointers to the two adapters and registers
 * the sales step of the town launch.
 */
#include "app/composition/sale_services_bridge.h"

#include <fmt/format.h>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/offers/offer_store.h"
#include "game/economy/sales/sale_purchase.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/product_id.h"
#include "game/economy/wallet/purchase_flow.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "screens/economy/sales/sale_services.h"
#include "screens/sales/last_chance_offer_route.h"
#include "screens/sales/sales_route.h"
#include "screens/store/daily_deals_in_shop.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/scenes/game_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

// None before the task manager has made the main world.
std::optional<std::int32_t> mainWorldDoneTasks() {
    // hasInstance() comes first so that an early question about sales does not go through
    // Instance() before the manager exists. The manager can be there while mainTasks() is still
    // null, so both cases end in nullopt.
    const WorldTaskController* world = TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
    if (!world) return std::nullopt;
    return world->getDoneTasks();
}

// The real-money products of the log-in's price list, priced and bought through the store connection; the
// payer statistics come from the record's transactions.
class PriceListOfferStore final : public IOfferStore {
public:
    // Translates a price list entry into the offers' own struct, so the offers do not depend on
    // Purchase. An id the list does not hold gives nullopt, which callers must check before they
    // read a price or benefit.
    std::optional<OfferProduct> paymentPurchaseById(const std::string& productId) const override {
        // The shared pointer keeps the entry alive while its fields are read, whoever else lets go
        // of it meanwhile.
        const std::shared_ptr<const Purchase> purchase =
            PricelistManager::Instance().priceList().getPaymentPurchaseById(productId);
        if (!purchase) return std::nullopt;
        OfferProduct offer;
        offer.productId = purchase->productId();
        offer.dollarPrice = purchase->dollarPrice;
        offer.benefit = purchase->benefit();
        // Extras stay keyed by their id. Only their benefit is carried over, not the rest of the
        // entry.
        for (const auto& [extraId, extra] : purchase->extraBenefits()) offer.extraBenefits[extraId] = extra.benefit();
        return offer;
    }
    // The display text of the store's own price, looked up separately from the dollarPrice above.
    // One product can therefore have a dollar price and still give nullopt here, when no store
    // price is found for its id.
    std::optional<std::string> storePrice(const std::string& productId) const override {
        const std::optional<InAppPrice> price = ProductId::priceById(productId);
        if (!price) return std::nullopt;
        return price->text();
    }
    // Starts a purchase whose result arrives through the callback, not through a return value. On
    // success the confirmation runs first and done second, so the caller's code already sees
    // whatever the confirmation changed. On failure only done runs.
    void buy(const OfferPayment& payment, std::function<void(bool)> done) override {
        PaymentParams params(payment.referer, payment.refererId);
        params.extraId = payment.extraId;
        // The payment is captured by copy because the parameter is a reference that may be gone by
        // the time the purchase reports back.
        PurchaseFlow::purchase(ProductId::getInAppProduct(payment.productId), params, std::nullopt,
                               [payment, done = std::move(done)](bool success) {
                                   // An empty extraId means the payment has no extra, and the
                                   // confirmation expects that as nullopt: "" becomes nullopt,
                                   // while "abc" is passed as "abc".
                                   if (success) {
                                       onRealMoneyPurchaseConfirmed(payment.productId,
                                                                    payment.extraId.empty()
                                                                        ? std::nullopt
                                                                        : std::optional<std::string>(payment.extraId));
                                   }
                                   // Runs for failure as well as success, so a caller waiting on
                                   // the purchase is released either way. An empty done is
                                   // allowed.
                                   if (done) done(success);
                               });
    }
    PaymentStats paymentStats() const override {
        return {PaymentsManager::getTotalCheck(), PaymentsManager::getHighestCheck(0),
                PaymentsManager::getLastPaymentDate()};
    }
};

class GameSaleServices final : public ISaleServices {
public:
    std::int32_t playerLevel() const override { return LevelManager::Instance().currentLevel(); }
    std::int32_t currentEnergy() const override { return EnergyManager::Instance().energyAmount().value(); }
    std::optional<std::int32_t> doneMainTasks() const override { return mainWorldDoneTasks(); }
    // Map tasks are done in order.
    std::optional<bool> isMainTaskDone(std::int32_t taskNumber) const override {
        // An unknown count is passed on as nullopt and not as false, so "no world yet" is not
        // mistaken for "task not done".
        const std::optional<std::int32_t> done = mainWorldDoneTasks();
        if (!done) return std::nullopt;
        // The order makes a plain count enough: with 5 tasks done, task 5 gives 5 >= 5, true, and
        // task 6 gives 5 >= 6, false.
        return *done >= taskNumber;
    }
    bool isDecorBought(const DecorId& /*decor*/) const override { return false; }
    std::optional<AnimalDecorSpend> animalDecorSpend() const override { return std::nullopt; }
    BackendTime playerCreated() const override {
        const PlayerPtr& player = Api::Instance().currentPlayer();
        // Without a current player the time is built from 0, so callers get a BackendTime in
        // either case and have no null to handle.
        return BackendTime::createFromBackendTime(player ? player->created : 0);
    }
    std::vector<SaleBoardEvent> activeBoardEvents() const override { return {}; }
    void subscribeBoardEvents(ISubjectContext& /*context*/, std::function<void(const std::vector<std::string>&)>,
                              std::function<void(const std::vector<std::string>&)>) override {}
    void logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state) override {
        // Conversion is the one state logged as "bought"; whatever else arrives is logged as
        // "shown", including states added to the enum later.
        engine::Log::log(fmt::format("[SaleManager] offer {} ({}) {}", offerId, purchaseId,
                                     state == OfferState::Conversion ? "bought" : "shown"));
    }
    void logSalePurchase(const std::string& saleId, const std::string& purchaseId) override {
        engine::Log::log(fmt::format("[SaleManager] sale {} bought ({})", saleId, purchaseId));
    }
    // On the active scene when it shows sale icons, else on none.
    void createPopUp(const std::shared_ptr<ISaleInfo>& /*info*/, const std::shared_ptr<Sale>& sale,
                     std::function<void()> done) override {
        GameScene* scene = GameScene::activeScene();
        sale_routes::createPopUp(isSaleScene(scene) ? scene : nullptr, sale, std::move(done));
    }
    std::optional<MiniRoute> customRoute(const std::string& saleId) const override {
        return sale_routes::customRoute(saleId);
    }
};

}  // namespace

void SaleServicesBridge::install() {
    // Owned by the composition root for the process.
    static PriceListOfferStore store;
    // The seam receives a raw pointer, so the store must outlive its users. Being a function-local
    // static, it is built once, and a repeated install() hands out the same object.
    OfferStore::install(&store);
    // Owned by the composition root for the process.
    static GameSaleServices services;
    SaleServices::install(&services);
    // Registers the function without calling it; the route starts when the town launch reaches its
    // Sales step.
    TownSceneComponents::current().setLaunchStep(TownLaunchStep::Sales, &SalesRoute::miniRoute);
}

}  // namespace bw
