/*
 * Walks the active offers one at a time and maps offer ids to the code that presents them.
 * miniRoute takes a snapshot of the list and launchSaleRoute handles one index, passing the rest
 * of the walk on as the completion callback, so an offer waits for the previous one to end. The
 * functions in sale_routes choose a presentation by id: the built-in offers are compared in code,
 * and event offers come from a map filled through addEventSale. Whoever receives a callback must
 * run it, or the walk stops there.
 */
#include "screens/sales/sales_route.h"

#include <map>

#include "game/economy/sales/i_sale_scene.h"
#include "screens/economy/sales/decor_sale_offers.h"
#include "screens/economy/sales/energy_sale_offers.h"
#include "screens/economy/sales/payer_offer_sales.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/last_chance_offer_route.h"
#include "screens/sales/offer_routes.h"
#include "screens/sales/starter_pack_route.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"

namespace bw {

void SalesRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    // Each early exit still runs the callback, because the caller's next step waits for it.
    if (!isSaleScene(scene) || !SaleManager::hasInstance()) {
        if (callback) callback();
        return;
    }
    // Held by a shared pointer because the steps run from callbacks after this function has
    // returned; each pending step keeps the same list alive.
    auto sales = std::make_shared<const std::vector<SalePtr>>(SaleManager::Instance().getActiveSales());
    if (sales->empty()) {
        if (callback) callback();
        return;
    }
    launchSaleRoute(scene, args, sales, 0, std::move(callback));
}

void SalesRoute::launchSaleRoute(GameScene* scene, MiniRouteParams& args,
                                 const std::shared_ptr<const std::vector<SalePtr>>& sales, std::size_t index,
                                 CallbackVoid callback) {
    // An index past the end finishes the walk, and so does an entry without an offer or its info.
    if (!sales || index >= sales->size() || !(*sales)[index] || !(*sales)[index]->info) {
        if (callback) callback();
        return;
    }
    const SalePtr& sale = (*sales)[index];
    // The next step may run much later, so it takes the scene from this Ref at that moment instead
    // of keeping a raw pointer.
    const engine::Ref<GameScene> town(scene);
    CallbackVoid next = callback;
    if (index + 1 < sales->size()) {
        // Captures args by address, so the caller must keep it alive until the final callback has
        // run. With three offers, indexes 0 and 1 get a step to the following index, and index 2
        // gets the caller's callback directly.
        next = [town, args = &args, sales, index, callback] {
            launchSaleRoute(town.get(), *args, sales, index + 1, callback);
        };
    }
    // An offer's own route takes precedence and bypasses the pop-up timing check below. The second
    // test rejects a route that is present but holds no function.
    if (const std::optional<MiniRoute> route = sale->info->getCustomRoute(); route && *route) {
        (*route)(scene, args, std::move(next));
        return;
    }
    SaleManager& engine = SaleManager::Instance();
    if (engine.isTimeToShowPopUp(*sale)) {
        // The showing is recorded before the pop-up is created, so the record does not depend on
        // how or when the pop-up ends.
        engine.commitSaleInfoLastPopUp(*sale);
        sale->info->createPopUp(sale, std::move(next));
        return;
    }
    // Not due yet, so the walk moves straight on to the next offer.
    if (next) next();
}

void SalesRoute::tryToStartConcreteSale(SaleType type, MiniRouteParams& args, CallbackVoid callback) {
    GameScene* scene = GameScene::activeScene();
    auto* saleScene = dynamic_cast<ISaleScene*>(scene);
    // The scene and the manager are checked first, so no offer is started when the active scene
    // could not show it.
    const SalePtr sale = saleScene != nullptr && SaleManager::hasInstance()
                             ? SaleManager::Instance().tryToStartSaleByType(type)
                             : nullptr;
    const std::optional<MiniRoute> route = sale && sale->info ? sale->info->getCustomRoute() : std::nullopt;
    // An offer started without a route of its own stays started; only the callback runs and the
    // icons are not set up from here.
    if (!route || !*route) {
        if (callback) callback();
        return;
    }
    // saleScene needs no check: a route exists only if an offer was started, which required a sale
    // scene. The icons are set up before the route takes over.
    saleScene->initSaleButton();
    (*route)(scene, args, std::move(callback));
}

namespace sale_routes {

namespace {

bool isStarterPack(const std::string& id) {
    return id == NewStarterPackSaleInfo::kSaleId || id == SuperStarterPackSaleInfo::kSaleId ||
           id == UltimateValueDealInfo::kSaleId;
}

// The map is created on the first call, so registration does not depend on the order in which
// globals are initialised.
std::map<std::string, EventSale, std::less<>>& eventSales() {
    // Slot: filled when the game is installed, one entry a live event's sale.
    static std::map<std::string, EventSale, std::less<>> sales;
    return sales;
}

// The returned pointer stays valid while other offers are added, since std::map does not move its
// elements.
const EventSale* eventSale(const std::string& saleId) {
    const auto found = eventSales().find(saleId);
    return found == eventSales().end() ? nullptr : &found->second;
}

}  // namespace

// Built-in ids are tested first, so an event entry registered under one of them is not reached. An
// event offer may itself carry no route, which gives the same empty answer as an unknown id.
std::optional<MiniRoute> customRoute(const std::string& saleId) {
    if (isStarterPack(saleId)) return MiniRoute(StarterPackRoute::miniRoute);
    if (saleId == ContextualSaleInfo::kSaleId) return MiniRoute(ContextualSaleRoute::miniRoute);
    if (saleId == PetLoverSaleDogInfo::kSaleId) return MiniRoute(PetLoverDogSaleRoute::miniRoute);
    if (saleId == PetLoverSaleOrchidInfo::kSaleId) return MiniRoute(PetLoverOrchidSaleRoute::miniRoute);
    if (saleId == InteriorDecoratorSaleInfo::kSaleId) return MiniRoute(InteriorDecoratorSaleRoute::miniRoute);
    if (saleId == FlashEnergySaleInfo::kSaleId || saleId == SuperEnergySaleInfo::kSaleId) {
        return MiniRoute(EnergySaleRoute::miniRoute);
    }
    if (const EventSale* event = eventSale(saleId)) return event->customRoute;
    return std::nullopt;
}

// Follows the same order of ids as customRoute, so a new built-in offer needs a branch in both. An
// offer with no presentation, or an event entry without createPopUp, runs done at once to let the
// caller continue.
void createPopUp(GameScene* scene, const SalePtr& sale, CallbackVoid done) {
    const std::string id = sale && sale->info ? sale->info->getSaleId() : std::string();
    if (isStarterPack(id)) {
        LastChanceOfferRoute::startRoute(scene, sale, std::move(done), std::make_shared<StarterPackRoute>());
    } else if (id == ContextualSaleInfo::kSaleId) {
        LastChanceOfferRoute::startRoute(scene, sale, std::move(done), std::make_shared<ContextualSaleRoute>());
    } else if (id == PetLoverSaleDogInfo::kSaleId) {
        DecorSaleRoute::startRoute(scene, sale, std::move(done), std::make_shared<PetLoverDogSaleRoute>());
    } else if (id == PetLoverSaleOrchidInfo::kSaleId) {
        DecorSaleRoute::startRoute(scene, sale, std::move(done), std::make_shared<PetLoverOrchidSaleRoute>());
    } else if (id == InteriorDecoratorSaleInfo::kSaleId) {
        DecorSaleRoute::startRoute(scene, sale, std::move(done), std::make_shared<InteriorDecoratorSaleRoute>());
    } else if (id == FlashEnergySaleInfo::kSaleId || id == SuperEnergySaleInfo::kSaleId) {
        EnergySaleRoute::startRoute(scene, sale, std::move(done));
    } else if (const EventSale* event = eventSale(id); event && event->createPopUp) {
        event->createPopUp(scene, sale, std::move(done));
    } else if (done) {
        done();
    }
}

void addEventSale(const std::string& saleId, EventSale sale) {
    // Indexing creates the entry or overwrites the existing one, so a second registration replaces
    // both the pop-up and the route.
    eventSales()[saleId] = std::move(sale);
}

}  // namespace sale_routes

}  // namespace bw
