/*
 * Decides when the decoration and energy offers open at launch and which pop-up each one uses. A
 * miniRoute checks its flag in the per-engine state, looks for an active sale and passes it with a
 * new route object to SingleOfferRoute, which calls back into openPopUp. When there is nothing to
 * show, the callback runs at once so that the launch steps can go on.
 */
#include "screens/sales/offer_routes.h"

#include <memory>

#include "screens/economy/sales/decor_sale_offers.h"
#include "screens/economy/sales/energy_sale_offers.h"
#include "screens/sales/decor_sale_pop_ups.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

// The launch flags and saved ids of one run of the engine.
struct RouteFlags {
    // Shared by the decoration routes and overwritten by launchOnce, so it holds the id of the
    // latest step that ran.
    std::vector<std::string> decorSales;
    bool petLoverDogShown = false;
    bool petLoverOrchidShown = false;
    bool interiorDecoratorShown = false;
    bool energyShown = false;
    // Holds one id only: moving from one energy offer to the other makes the route due again.
    std::string energySavedSaleId;
};

RouteFlags& flags() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<RouteFlags> state;
    return state.get();
}

}  // namespace

void DecorSaleRoute::commonRoute(GameScene* scene, CallbackVoid callback,
                                 const std::shared_ptr<DecorSaleRoute>& route) {
    const SalePtr sale = lastActiveSale(scene, flags().decorSales);
    if (!sale) {
        if (callback) callback();
        return;
    }
    startRoute(scene, sale, std::move(callback), route);
}

void DecorSaleRoute::startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback,
                                const std::shared_ptr<DecorSaleRoute>& route) {
    // The class name is needed here: an unqualified startRoute would be this same function and
    // would recurse without end.
    SingleOfferRoute::startRoute(scene, sale, std::move(callback), route);
}

const std::vector<std::string>& DecorSaleRoute::availableSales() {
    return flags().decorSales;
}

// The flag is taken by reference to the caller's field in the engine state, so setting it here
// lasts for the run and touches no other offer's step.
void DecorSaleRoute::launchOnce(bool& isPopUpShowed, const std::string& saleId, GameScene* scene, CallbackVoid callback,
                                const std::shared_ptr<DecorSaleRoute>& route) {
    if (isPopUpShowed) {
        if (callback) callback();
        return;
    }
    // Set before the sale is looked up, so the step is used up even when its offer is not active.
    isPopUpShowed = true;
    // Narrows the list to this one id, so commonRoute cannot pick another decoration offer that is
    // active too.
    flags().decorSales = {saleId};
    commonRoute(scene, std::move(callback), route);
}

void PetLoverDogSaleRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    launchOnce(flags().petLoverDogShown, std::string(PetLoverSaleDogInfo::kSaleId), scene, std::move(callback),
               std::make_shared<PetLoverDogSaleRoute>());
}

void PetLoverDogSaleRoute::openPopUp() {
    PetLoverDogPopUp::showPopUp(scene(), concreteSale(), popUpCallbacks());
}

void PetLoverOrchidSaleRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    launchOnce(flags().petLoverOrchidShown, std::string(PetLoverSaleOrchidInfo::kSaleId), scene, std::move(callback),
               std::make_shared<PetLoverOrchidSaleRoute>());
}

void PetLoverOrchidSaleRoute::openPopUp() {
    PetLoverOrchidPopUp::showPopUp(scene(), concreteSale(), popUpCallbacks());
}

void InteriorDecoratorSaleRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    launchOnce(flags().interiorDecoratorShown, std::string(InteriorDecoratorSaleInfo::kSaleId), scene,
               std::move(callback), std::make_shared<InteriorDecoratorSaleRoute>());
}

void InteriorDecoratorSaleRoute::openPopUp() {
    InteriorDecoratorSalePopUp::showPopUp(scene(), concreteSale(), popUpCallbacks());
}

const std::vector<std::string>& EnergySaleRoute::availableSales() {
    static const std::vector<std::string> ids{std::string(FlashEnergySaleInfo::kSaleId),
                                              std::string(SuperEnergySaleInfo::kSaleId)};
    return ids;
}

void EnergySaleRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    RouteFlags& state = flags();
    const SalePtr sale = lastActiveSale(scene, availableSales());
    // Without a sale the other tests are skipped, so even a forced start shows nothing. After
    // offer A was shown, A is due again only when forced, while B is due by its different id.
    const bool due = sale && (!state.energyShown || args.forcedStartEnergySale ||
                              state.energySavedSaleId != sale->info->getSaleId());
    if (!due) {
        if (callback) callback();
        return;
    }
    state.energyShown = true;
    state.energySavedSaleId = sale->info->getSaleId();
    startRoute(scene, sale, std::move(callback));
}

void EnergySaleRoute::startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback) {
    auto route = std::make_shared<EnergySaleRoute>();
    if (sale && sale->info) {
        // Any id other than the flash one gets the super energy look, so a third id in
        // availableSales would need its own case here. Without a sale the field keeps its default.
        route->saleState = sale->info->getSaleId() == FlashEnergySaleInfo::kSaleId
                               ? EnergySalePopUp::EnergySaleState::FlashSale
                               : EnergySalePopUp::EnergySaleState::SuperEnergy;
    }
    SingleOfferRoute::startRoute(scene, sale, std::move(callback), route);
}

void EnergySaleRoute::openPopUp() {
    EnergySalePopUp::showPopUp(scene(), concreteSale(), saleState, popUpCallbacks());
}

}  // namespace bw
