/*
 * Chooses an offer to open by itself and follows it to its end. commonRoute filters the active
 * sales by the shared id list, picks one, marks it as shown and hands it to startRoute, which
 * fills the route object and opens its pop-up. The results come back through onClose,
 * onPurchaseEnd or onNotOpened, which reopen the pop-up, ask a question or end in finish. The
 * marks live in per-engine state, while a route's counted flags tell whether a failed opening may
 * take its mark back.
 */
#include "screens/sales/last_chance_offer_route.h"

#include <algorithm>

#include "core/translation/translation.h"
#include "game/economy/sales/i_sale_scene.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/sale_services.h"
#include "screens/sales/sure_offer_pop_up.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

LastChanceOfferRoute::Shared& sharedState() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<LastChanceOfferRoute::Shared> state;
    return state.get();
}

}  // namespace

bool isSaleScene(GameScene* scene) {
    // A null scene also casts to null, so commonRoute then goes straight to its callback.
    return dynamic_cast<ISaleScene*>(scene) != nullptr;
}

const LastChanceOfferRoute::Shared& LastChanceOfferRoute::shared() {
    return sharedState();
}

void LastChanceOfferRoute::fillAvailableSalesList(std::vector<std::string> ids) {
    // Replaces the whole list; while it is empty, commonRoute keeps no sale.
    sharedState().availableSales = std::move(ids);
}

bool LastChanceOfferRoute::isAvailableForThisRoute(const std::string& id) {
    const std::vector<std::string>& ids = sharedState().availableSales;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool LastChanceOfferRoute::isTimeToShowPopUp() {
    const Shared& shared = sharedState();
    // After a showing at level 7 the answer is no at 7 and yes at 8; with the flag cleared it is
    // yes at any level.
    return !shared.onStartupAutoShown || shared.savedLevel != SaleServices::current().playerLevel();
}

void LastChanceOfferRoute::commonRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback,
                                       const std::shared_ptr<LastChanceOfferRoute>& route) {
    if (!isSaleScene(scene) || !SaleManager::hasInstance() || !route) {
        if (callback) callback();
        return;
    }
    std::vector<SalePtr> kept;
    for (const SalePtr& sale : SaleManager::Instance().getActiveSales()) {
        if (sale && sale->info && isAvailableForThisRoute(sale->info->getSaleId())) kept.push_back(sale);
    }
    Shared& shared = sharedState();
    // An expired offer goes first unless its last chance was already shown. With A expired and
    // shown and B running, this search finds nothing and the next one picks B.
    auto picked = std::find_if(kept.begin(), kept.end(), [&](const SalePtr& sale) {
        return sale->isExpired() && sale->info->getSaleId() != shared.shownLastChanceSale;
    });
    if (picked == kept.end()) {
        picked = std::find_if(kept.begin(), kept.end(), [](const SalePtr& sale) { return !sale->isExpired(); });
    }
    if (picked == kept.end()) {
        if (callback) callback();
        return;
    }
    const SalePtr sale = *picked;
    if (sale->isExpired()) {
        shared.shownLastChanceSale = sale->info->getSaleId();
        route->countedLastChance_ = true;
    } else {
        // Only a running offer waits for its turn; an expired one has passed its own check in the
        // search above.
        if (!isTimeToShowPopUp()) {
            if (callback) callback();
            return;
        }
        shared.onStartupAutoShown = true;
        shared.savedLevel = SaleServices::current().playerLevel();
        route->countedAutoShow_ = true;
    }
    startRoute(scene, sale, std::move(callback), route);
}

void LastChanceOfferRoute::startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback,
                                      const std::shared_ptr<LastChanceOfferRoute>& route) {
    if (!route || !sale) {
        if (callback) callback();
        return;
    }
    route->scene_ = scene;
    route->concreteSale_ = sale;
    route->lastCallback_ = std::move(callback);
    route->openPopUp();
}

void LastChanceOfferRoute::onClose() {
    // The pop-up did open, so if a later reopening fails, onNotOpened must not take the mark back.
    countedAutoShow_ = countedLastChance_ = false;
    if (concreteSale_ && concreteSale_->isExpired()) {
        openSurePopUp();
    } else {
        finish();
    }
}

void LastChanceOfferRoute::openSurePopUp() {
    // The lambdas share ownership, which keeps the route alive until the question is answered. The
    // route must already be held by a shared_ptr, or this call throws.
    const std::shared_ptr<LastChanceOfferRoute> self = shared_from_this();
    SureOfferPopUp::create(
        scene_.get(), [self] { self->onSaleFinished(false); }, [self] { self->openPopUp(); },
        Translation::_("Last Chance"), std::nullopt, [self] { self->finish(); });
}

void LastChanceOfferRoute::onPurchaseEnd(bool success) {
    countedAutoShow_ = countedLastChance_ = false;
    if (success) {
        onSaleFinished(true);
    } else {
        openPopUp();
    }
}

void LastChanceOfferRoute::onNotOpened() {
    Shared& shared = sharedState();
    if (countedAutoShow_) shared.onStartupAutoShown = false;
    if (countedLastChance_) shared.shownLastChanceSale.clear();
    countedAutoShow_ = countedLastChance_ = false;
    finish();
}

void LastChanceOfferRoute::onSaleFinished(bool hasBought) {
    Shared& shared = sharedState();
    // With both marks dropped, another offer can open at the next commonRoute without a level
    // change.
    shared.shownLastChanceSale.clear();
    shared.onStartupAutoShown = false;
    if (concreteSale_ && concreteSale_->info && SaleManager::hasInstance()) {
        SaleManager& sales = SaleManager::Instance();
        sales.setSaleBought(hasBought, concreteSale_->info->getSaleId());
        sales.finishActiveSale(concreteSale_);
    }
    finish();
}

void LastChanceOfferRoute::finish() {
    // Emptied before the call, so a finish reached from inside the callback finds nothing to run.
    CallbackVoid callback = std::move(lastCallback_);
    lastCallback_ = nullptr;
    if (callback) callback();
}

}  // namespace bw
