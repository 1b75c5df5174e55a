/*
 * Takes one product through a chain of steps: start, checkCoins, checkCrystals, complete,
 * showResult, end. A step that may wait on the store or a pop-up continues in a callback, and that
 * callback holds a shared_ptr to the route, which keeps it alive after startBuyInnerProductRoute
 * has returned. lastCallback_ doubles as the running flag: start sets it and end clears it.
 * Failures found after start has stored the product also go through showResult to end, so the
 * counters are released on those paths too.
 */
#include "screens/economy/wallet/buy_inner_product_route.h"

#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/buy_inner_product_action.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/game_scene_extensions.h"

namespace bw {

void BuyInnerProductRoute::startBuyInnerProductRoute(std::shared_ptr<const InnerProduct> product, Params params,
                                                     std::optional<InGameEventInfo> currentEvent,
                                                     CallbackSuccess callback) {
    // The route must be owned by a shared_ptr before start runs: the checks call shared_from_this,
    // which throws std::bad_weak_ptr on an object that no shared_ptr owns.
    std::make_shared<BuyInnerProductRoute>()->start(std::move(product), std::move(params), std::move(currentEvent),
                                                    std::move(callback));
}

// Both the blocking in start and the unblocking in end go through this, so they act on the scene
// kept at the start, even if another one has become active meanwhile.
GameScene* BuyInnerProductRoute::liveScene() const {
    return scene_.get();
}

void BuyInnerProductRoute::start(std::shared_ptr<const InnerProduct> product, Params params,
                                 std::optional<InGameEventInfo> currentEvent, CallbackSuccess callback) {
    // A route already running keeps its state: the second caller gets false and the first purchase
    // goes on.
    if (lastCallback_) {
        callback(false);
        return;
    }
    // Refused before anything is frozen or stored, so there is nothing for end to undo.
    if (!product) {
        callback(false);
        return;
    }
    scene_ = GameScene::activeScene();
    GameSceneExtensions::blockAutoUpdate(liveScene());
    countersFrozen_ = true;
    product_ = std::move(product);
    params_ = std::move(params);
    currentEvent_ = std::move(currentEvent);
    lastCallback_ = std::move(callback);
    // The parameter `product` has been moved from by now, so the benefit is read through product_.
    // The info is taken once and serves both the success and the failure pop-up.
    if (!params_.immediateTransaction)
        confirmationInfo_ = TransactionBenefitProcessor::Instance().getConfirmation(product_->benefit());
    checkCoins();
}

// Coins first: lacking them only shows a toast, so the store never opens for a purchase the coins would stop.
void BuyInnerProductRoute::checkCoins() {
    // 0 coins and 50 crystals go straight to checkCrystals; 100 coins and 0 crystals pass the coin
    // check and complete; 100 coins and 50 crystals pass both checks.
    if (product_->coinsPrice <= 0 && product_->crystalsPrice > 0) {
        checkCrystals();
        return;
    }
    EnsureEnoughCoinsRoute::ensureEnough(product_->coinsPrice, PurchaseReferer(params_.referer, ""), currentEvent_,
                                         [self = shared_from_this()](bool enough) {
                                             if (!enough) {
                                                 self->showResult(false);
                                             } else if (self->product_->crystalsPrice > 0) {
                                                 self->checkCrystals();
                                             } else {
                                                 self->complete();
                                             }
                                         });
}

void BuyInnerProductRoute::checkCrystals() {
    EnsureEnoughCrystalsRoute::ensureEnough(product_->crystalsPrice, PurchaseReferer(params_.referer, ""),
                                            currentEvent_, [self = shared_from_this()](bool enough) {
                                                if (enough) {
                                                    self->complete();
                                                } else {
                                                    self->showResult(false);
                                                }
                                            });
}

void BuyInnerProductRoute::complete() {
    // The check may have waited on the store: the coins must still cover the price when the purchase is queued.
    const Player* player = Api::Instance().currentPlayer().get();
    auto action = std::make_shared<BuyInnerProductAction>(product_);
    action->boardContents = PurchaseBoardContents::current().make(product_->benefit());
    // The order of the operands matters: the null test guards the dereference, and the action is
    // queued only when the player can pay. A refusal by any of the three shows the failure and
    // returns before anything is logged.
    if (!player || !BuyInnerProductAction::canPay(*player, *product_) ||
        !queuePendingAction(action, PendingActionMode::SaveImmediately)) {
        showResult(false);
        return;
    }
    TransactionBenefitProcessor::Instance().logBenefitToAnalytics(product_->benefit(), params_.referer, currentEvent_,
                                                                  product_->fullProductId(), GameEconomyType::Earned);
    const PurchaseReferer referer(params_.referer, params_.refererId);
    IEconomyAnalytics& analytics = EconomyAnalytics::current();
    // A price in both currencies gives two records, one per currency; a price of zero gives none.
    if (product_->coinsPrice > 0)
        analytics.logInnerCurrencyUsage(product_->fullProductId(), product_->coinsPrice, PaymentCurrency::Coins,
                                        referer, currentEvent_);
    if (product_->crystalsPrice > 0)
        analytics.logInnerCurrencyUsage(product_->fullProductId(), product_->crystalsPrice, PaymentCurrency::Crystals,
                                        referer, currentEvent_);
    showResult(true);
}

void BuyInnerProductRoute::showResult(bool success) {
    if (params_.immediateTransaction || !confirmationInfo_) {
        end(success);
        return;
    }
    // If the pop-up can't open, PurchaseScreens runs this callback at once, so end is reached
    // either way.
    PurchaseScreens::current().purchasePopUp(success ? PurchasePopUpStatus::Success : PurchasePopUpStatus::Fail,
                                             *confirmationInfo_,
                                             [self = shared_from_this(), success] { self->end(success); });
}

void BuyInnerProductRoute::end(bool success) {
    if (!lastCallback_) return;
    if (countersFrozen_) GameSceneExtensions::unblockAutoUpdate(liveScene());
    countersFrozen_ = false;
    // The callback is moved out and the state reset before it runs, so it can start this route
    // again without being refused as already running. A moved-from std::function is left in an
    // unspecified state, so the explicit nullptr is what makes the test of lastCallback_ reliable.
    CallbackSuccess callback = std::move(lastCallback_);
    lastCallback_ = nullptr;
    product_.reset();
    params_ = Params();
    callback(success);
}

}  // namespace bw
