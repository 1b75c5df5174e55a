/*
 * Runs one visit to the store from opening to a single success or failure answer for whoever asked
 * for it. The route is a component on the scene's object, and a non-empty lastCallback_ marks a
 * visit in progress. One visit can show several pop-ups in turn, because a failed purchase or a
 * finished video opens the store again with the saved parameters. Crystal and product purchases
 * that succeed end the visit, while a sale refresh and a daily offer only report back to the
 * pop-up and leave it running.
 */
#include "screens/store/game_store_route.h"

#include <fmt/format.h>

#include "game/economy/offers/offer_store.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/purchase_flow.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/rewards/daily_rewarded_video_coins_button.h"
#include "screens/economy/wallet/buy_inner_product_route.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "screens/store/daily_deals_manager.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// Finds the scene's route or adds it on first use, so all callers in one scene share the same
// lastCallback_ and cannot run two visits side by side.
GameStoreRoute& GameStoreRoute::gameStoreRoute(GameScene& scene) {
    engine::GameObject& object = scene.gameObject();
    GameStoreRoute* route = object.getComponent<GameStoreRoute>();
    if (!route) {
        route = object.addComponent<GameStoreRoute>();
        route->scene_ = &scene;
    }
    return *route;
}

// Fills the PurchaseScreens hooks, through which other code can open the store without knowing
// this class. The scene is looked up at call time, not at install time. With no active scene the
// first hook answers false, while the second has no caller to answer and does nothing.
void GameStoreRoute::install() {
    PurchaseScreens& screens = PurchaseScreens::current();
    screens.openStoreForCrystals = [](const PurchaseReferer& referer,
                                      const std::optional<InGameEventInfo>& currentEvent,
                                      PurchaseScreens::StoreEnded ended) {
        GameScene* scene = GameScene::activeScene();
        if (!scene) {
            ended(false);
            return;
        }
        gameStoreRoute(*scene).startGameStoreRoute(
            Params(referer.referer, referer.refererId, NotEnoughCurrencyType::Crystals), currentEvent,
            std::move(ended));
    };
    screens.openStore = [](RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent) {
        if (GameScene* scene = GameScene::activeScene()) {
            gameStoreRoute(*scene).startGameStoreRoute(Params(referer, "", NotEnoughCurrencyType::None), currentEvent,
                                                       [](bool) {});
        }
    };
}

void GameStoreRoute::startGameStoreRoute(const Params& params, const std::optional<InGameEventInfo>& currentEvent,
                                         CallbackSuccess callback) {
    // A visit is already running: the new caller gets false at once, and the saved parameters and
    // callback of the running visit stay untouched.
    if (lastCallback_) {
        if (callback) callback(false);
        return;
    }
    // An empty callback is replaced by one that does nothing, since an empty lastCallback_ would
    // mean that no visit is running and would let a second start through.
    lastCallback_ = callback ? std::move(callback) : [](bool) {};
    params_ = params;
    currentEvent_ = currentEvent;
    // The members must be set before this call, which reads them and may end the visit. The log
    // entry below is written once per start, so reopening the store within a visit adds none.
    showChooseCoinsWindow();
    EconomyAnalytics::current().logOpenGameStore(params.referer, currentEvent);
}

void GameStoreRoute::showChooseCoinsWindow() {
    GameScene* scene = scene_.get();
    if (!scene) {
        callBack(false);
        return;
    }
    GameStorePopUp::Params popUpParams(currentEvent_);
    popUpParams.refererCategory = params_.referer;
    popUpParams.notEnoughType = params_.notEnoughType;
    // The pop-up arrives through a callback, and the route may be gone by then; the Ref turns null
    // in that case, where a captured this would dangle.
    const engine::Ref<GameStoreRoute> self(this);
    GameStorePopUp::createPopUp(scene, popUpParams, [self](GameStorePopUp* popUp) {
        GameStoreRoute* route = self.get();
        if (!route) return;
        if (!popUp) {
            engine::Log::warning("[GameStoreRoute] the store did not open; the opening ends");
            route->callBack(false);
            return;
        }
        route->bind(*popUp);
    });
}

// Adds listeners without removing any, so it must run once per pop-up instance; a second run on
// the same one would handle every click twice.
void GameStoreRoute::bind(GameStorePopUp& popUp) {
    savedPopUp_ = &popUp;
    const engine::Ref<GameStoreRoute> self(this);
    // The video listener hides exactly this pop-up, even if savedPopUp_ has come to point to
    // another one.
    const engine::Ref<GameStorePopUp> shown(&popUp);
    popUp.signalOnClose().addListener([self] {
        if (self) self->cancel();
    });
    popUp.signalCoinsClick.addListener([self](const GameStorePopUp::ReferrerInfo<CoinsPurchase>& request) {
        if (self) self->makePurchase(request);
    });
    popUp.signalOnInnerCoinsClick.addListener(
        [self](const GameStorePopUp::ReferrerInfo<std::shared_ptr<const InnerProduct>>& request) {
            if (self) self->makePurchaseForInnerProduct(request);
        });
    if (DailyRewardedVideoCoinsButton* video = popUp.coinsForRewardedVideo.get()) {
        video->onWatchStarted().addListener([shown] {
            if (GameStorePopUp* store = shown.get()) store->hide();
        });
        // The listener receives no result, so the store is opened again however the watch ended.
        video->onWatchFinished().addListener([self] {
            if (self) self->showChooseCoinsWindow();
        });
    }
    popUp.signalOnRefreshSaleButtonClick.addListener([self](std::int32_t price) {
        if (self) self->refreshSale(price);
    });
    popUp.signalOnDailyOfferBuyoutClick.addListener([self](const DailyOffer& offer) {
        if (self) self->buyDailyOffer(offer);
    });
}

// A failed purchase does not answer the caller; it brings the store back. A player who fails once
// and then buys therefore produces a single true.
void GameStoreRoute::makePurchase(const GameStorePopUp::ReferrerInfo<CoinsPurchase>& request) {
    const engine::Ref<GameStoreRoute> self(this);
    PurchaseFlow::purchase(request.purchase.product, PaymentParams(request.referer, ""), currentEvent_,
                           [self](bool bought) {
                               GameStoreRoute* route = self.get();
                               if (!route) return;
                               if (bought) {
                                   route->success();
                               } else {
                                   route->showChooseCoinsWindow();
                               }
                           });
}

void GameStoreRoute::makePurchaseForInnerProduct(
    const GameStorePopUp::ReferrerInfo<std::shared_ptr<const InnerProduct>>& request) {
    // A request without a product is dropped and the visit goes on.
    if (!request.purchase) return;
    const engine::Ref<GameStoreRoute> self(this);
    BuyInnerProductRoute::startBuyInnerProductRoute(
        request.purchase, BuyInnerProductRoute::Params{request.referer, "", false}, currentEvent_, [self](bool bought) {
            GameStoreRoute* route = self.get();
            if (!route) return;
            if (bought) {
                route->success();
            } else {
                route->showChooseCoinsWindow();
            }
        });
}

// Both outcomes are reported through signalOnSaleBought on the open pop-up. The visit does not end
// here, even when crystals were spent.
void GameStoreRoute::refreshSale(std::int32_t price) {
    GameStorePopUp* popUp = savedPopUp_.get();
    if (!popUp) return;
    CrystalsManager& crystals = CrystalsManager::Instance();
    if (!crystals.isEnoughCrystals(price)) {
        popUp->signalOnSaleBought.invoke(false);
        return;
    }
    const bool spent = crystals.subtractCrystals(fmt::format("sale_renew:{}", price), price,
                                                 RefererCategory::RefreshSale, currentEvent_);
    // Passes on the result of the subtraction itself, so a spend that fails after the balance
    // check still counts as not bought.
    popUp->signalOnSaleBought.invoke(spent);
}

void GameStoreRoute::buyDailyOffer(const DailyOffer& offer) {
    if (!savedPopUp_) return;
    const OfferPayment payment{offer.productId, offer.extraId.value_or(""), RefererCategory::DailyDeals, ""};
    const engine::Ref<GameStoreRoute> self(this);
    OfferStore::current().buy(payment, [self](bool bought) {
        // Comes before the route is checked: a paid offer has to be recorded even if the scene and
        // its pop-up have gone in the meantime.
        if (bought) DailyDealsManager::Instance().buyOffer();
        GameStoreRoute* route = self.get();
        if (GameStorePopUp* popUp = route ? route->savedPopUp_.get() : nullptr) {
            popUp->signalOnDailyOfferBought.invoke(bought);
        }
    });
}

void GameStoreRoute::cancel() {
    callBack(false);
}

void GameStoreRoute::success() {
    callBack(true);
}

// Ends the visit at most once: a close signal that arrives after a success finds no callback and
// does nothing. The member is cleared before the call because a move alone does not promise an
// empty source, and because the callback may want to start the store again, which
// startGameStoreRoute would refuse while lastCallback_ is set.
void GameStoreRoute::callBack(bool result) {
    if (CallbackSuccess callback = std::move(lastCallback_)) {
        lastCallback_ = nullptr;
        callback(result);
    }
}

}  // namespace bw
