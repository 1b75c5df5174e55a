/*
 * Decides whether a travel offer's pop-up opens while the game launches, and keeps it from opening
 * twice in one run. The Paris entry point marks itself as used, names its sale in the shared flags
 * and hands over to the base route, which looks for an active sale among those ids and starts the
 * offer route with it. The flags live with the engine, so both steps see the same state until a
 * new engine replaces it.
 */
#include "events/travel/screens/travel_event_sale_routes.h"

#include <string>
#include <vector>

#include "events/travel/screens/travel_event_paris_sale_info.h"
#include "events/travel/screens/travel_event_sale_pop_up.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

// The launch flags and saved id of one run of the engine.
struct RouteFlags {
    std::vector<std::string> travelSales;
    bool travelShown = false;
    std::string travelSavedSaleId;
    bool travelParisShown = false;
};

RouteFlags& flags() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<RouteFlags> state;
    return state.get();
}

}  // namespace

void TravelEventSaleRoute::baseRoute(GameScene* scene, CallbackVoid callback,
                                     const std::shared_ptr<TravelEventSaleRoute>& route) {
    RouteFlags& state = flags();
    const SalePtr sale = lastActiveSale(scene, state.travelSales);
    // With nothing to show the callback still runs at once, so whoever waits on this route can go
    // on. The same id is skipped, while a different id may still be shown.
    if (!sale || (state.travelShown && state.travelSavedSaleId == sale->info->getSaleId())) {
        if (callback) callback();
        return;
    }
    state.travelShown = true;
    state.travelSavedSaleId = sale->info->getSaleId();
    startRoute(scene, sale, route, std::move(callback));
}

void TravelEventSaleRoute::startRoute(GameScene* scene, const SalePtr& sale,
                                      const std::shared_ptr<TravelEventSaleRoute>& route, CallbackVoid callback) {
    SingleOfferRoute::startRoute(scene, sale, std::move(callback), route);
}

void TravelEventParisSaleRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    RouteFlags& state = flags();
    if (state.travelParisShown) {
        if (callback) callback();
        return;
    }
    state.travelParisShown = true;
    // Replaces the list instead of adding to it, so the base route considers the Paris offer
    // alone.
    state.travelSales = {std::string(TravelEventParisSaleInfo::kSaleId)};
    baseRoute(scene, std::move(callback), std::make_shared<TravelEventParisSaleRoute>());
}

void TravelEventParisSaleRoute::openPopUp() {
    TravelEventParisSalePopUp::showPopUp(scene(), concreteSale(), popUpCallbacks());
}

}  // namespace bw
