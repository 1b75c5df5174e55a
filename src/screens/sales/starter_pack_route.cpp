/*
 * Starts the routes of the starter-pack family and of the contextual offer. Each miniRoute fills
 * the list of sale ids it may show and then hands a new route to commonRoute; openPopUp later
 * shows the route's sale and ties the pop-up's outcome back to the route. The starter-pack route
 * also notes the player's level, in memory and in storage.
 */
#include "screens/sales/starter_pack_route.h"

#include <memory>
#include <string>

#include "core/storage/key_value.h"
#include "screens/economy/sales/payer_offer_sales.h"
#include "screens/economy/sales/sale_services.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/contextual_sale_pop_up.h"
#include "screens/sales/starter_pack_pop_up.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

struct ShownOnLevel {
    std::int32_t level = -1;
};
ShownOnLevel& shownLevel() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<ShownOnLevel> state;
    return state.get();
}

// The pop-up's close and purchase end reach the route; a pop-up that cannot open ends it uncounted.
template <typename Route>
OfferPopUpCallbacks routeCallbacks(const std::shared_ptr<Route>& route) {
    // Each lambda holds the shared pointer, so the route outlives the pop-up's use of it.
    return {[route] { route->onClose(); }, [route](bool success) { route->onPurchaseEnd(success); },
            [route] { route->onNotOpened(); }};
}

}  // namespace

void StarterPackRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    // The list must be filled before commonRoute is called. The contextual route does the same
    // with its single id.
    fillAvailableSalesList({std::string(NewStarterPackSaleInfo::kSaleId),
                            std::string(SuperStarterPackSaleInfo::kSaleId),
                            std::string(UltimateValueDealInfo::kSaleId)});
    commonRoute(scene, args, std::move(callback), std::make_shared<StarterPackRoute>());
}

std::int32_t StarterPackRoute::shownOnLevel() {
    // Answers from memory, not from the stored value.
    return shownLevel().level;
}

void StarterPackRoute::setShownOnLevel(std::int32_t level) {
    // Skips the storage write when nothing changes: setting level 7 twice in a run writes once.
    if (level == shownLevel().level) return;
    shownLevel().level = level;
    KeyValue::writeInt(STORAGE_SHOWN_ON_LEVEL, level);
}

void StarterPackRoute::openPopUp() {
    // The level is noted before the pop-up is requested, so it does not wait for the pop-up's
    // outcome.
    setShownOnLevel(SaleServices::current().playerLevel());
    // shared_from_this yields a base-class pointer; the cast lets the callbacks hold the concrete
    // route and share its ownership.
    const auto self = std::static_pointer_cast<StarterPackRoute>(shared_from_this());
    StarterPackPopUp::showPopUp(scene(), concreteSale(), routeCallbacks(self));
}

void ContextualSaleRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    fillAvailableSalesList({std::string(ContextualSaleInfo::kSaleId)});
    commonRoute(scene, args, std::move(callback), std::make_shared<ContextualSaleRoute>());
}

void ContextualSaleRoute::openPopUp() {
    const auto self = std::static_pointer_cast<ContextualSaleRoute>(shared_from_this());
    ContextualSalePopUp::showPopUp(scene(), concreteSale(), routeCallbacks(self));
}

}  // namespace bw
