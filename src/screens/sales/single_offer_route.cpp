/*
 * Carries one offer from its start to the caller's continuation. startRoute fills the route and
 * opens the subclass's pop-up, which can report back through the functions made by popUpCallbacks.
 * A failed purchase loops to openPopUp; the other outcomes end in finish, where the stored
 * continuation runs.
 */
#include "screens/sales/single_offer_route.h"

#include <algorithm>

#include "screens/economy/sales/sale_manager.h"
#include "screens/sales/last_chance_offer_route.h"

namespace bw {

void SingleOfferRoute::startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback,
                                  const std::shared_ptr<SingleOfferRoute>& route) {
    // Without a route or a sale the continuation still runs, so a caller waiting for it is not
    // left hanging.
    if (!route || !sale) {
        if (callback) callback();
        return;
    }
    route->scene_ = scene;
    route->concreteSale_ = sale;
    route->popUpCallback_ = std::move(callback);
    route->openPopUp();
}

SalePtr SingleOfferRoute::lastActiveSale(GameScene* scene, const std::vector<std::string>& ids) {
    if (!isSaleScene(scene) || !SaleManager::hasInstance()) return nullptr;
    SalePtr last;
    for (const SalePtr& sale : SaleManager::Instance().getActiveSales()) {
        if (sale && sale->info && std::find(ids.begin(), ids.end(), sale->info->getSaleId()) != ids.end()) {
            // No early exit: a later match replaces an earlier one.
            last = sale;
        }
    }
    return last;
}

void SingleOfferRoute::onPurchaseEnd(bool success) {
    if (!success) {
        openPopUp();
        return;
    }
    if (concreteSale_ && concreteSale_->info && SaleManager::hasInstance()) {
        SaleManager& sales = SaleManager::Instance();
        sales.setSaleBought(true, concreteSale_->info->getSaleId());
        sales.finishActiveSale(concreteSale_);
    }
    finish();
}

void SingleOfferRoute::finish() {
    // The member is emptied before the call, so a second finish, even one made from inside the
    // callback, does nothing.
    CallbackVoid callback = std::move(popUpCallback_);
    popUpCallback_ = nullptr;
    if (callback) callback();
}

OfferPopUpCallbacks SingleOfferRoute::popUpCallbacks() {
    // Each function shares ownership of the route and so keeps it alive while the pop-up holds
    // them.
    const std::shared_ptr<SingleOfferRoute> self = shared_from_this();
    return {[self] { self->finish(); }, [self](bool success) { self->onPurchaseEnd(success); },
            [self] { self->finish(); }};
}

}  // namespace bw
