/*
 * Opens the battle pass windows, wires their buttons and runs the caller's callback when a window
 * is done with. A route asks a pop-up class for its window and receives a pointer in a creation
 * lambda; null means it could not open, and the route then carries on so that the caller is not
 * left waiting. Window listeners that outlive the creation lambda hold an engine::Ref and test it
 * before use. Apart from the reward window and miniRoute, routes wrap the callback with once,
 * because more than one path can reach it.
 */
#include "events/battle_pass/screens/battle_pass_routes.h"

#include <memory>
#include <utility>

#include "events/battle_pass/battle_pass_manager.h"
#include "events/battle_pass/screens/battle_pass_main_pop_up.h"
#include "events/battle_pass/screens/battle_pass_one_button_pop_ups.h"
#include "game/economy/rewards/event_gift_credit.h"
#include "game/economy/wallet/purchase_flow.h"

namespace bw {

namespace {

// The callback at most once, however many of its triggers fire.
CallbackVoid once(CallbackVoid callback) {
    // Copies of the returned lambda share this one slot, so the copy in a creation lambda and the
    // copy in a signal's listener count as the same callback.
    auto kept = std::make_shared<CallbackVoid>(std::move(callback));
    return [kept] {
        // The slot is emptied before the call, so a callback that sets off its own trigger again
        // finds nothing to run. An empty callback is skipped too.
        if (CallbackVoid run = std::exchange(*kept, nullptr)) run();
    };
}

void listen(GGButton* button, CallbackVoid onClick) {
    // A window without this button is accepted; the click is simply not wired.
    if (button) button->signalOnClick().addListener(std::move(onClick));
}

// A window whose signal and close both hide it; the callback runs once it has gone (or at once when it could not
// open).
template <typename T>
void openHidingWindow(GameScene* scene, CallbackVoid callback, SignalVoid& (T::*signal)()) {
    // One wrapped callback serves both the failure path and the hide signal below.
    CallbackVoid done = once(std::move(callback));
    T::createPopUp(scene, [done, signal](T* popUp) {
        if (popUp == nullptr) {
            done();
            return;
        }
        // The listeners may fire after the window is gone, so they keep a Ref and not the raw
        // pointer.
        const engine::Ref<T> self(popUp);
        const auto hide = [self] {
            if (T* window = self.get()) window->hide();
        };
        (popUp->*signal)().addListener(hide);
        popUp->signalOnClose().addListener(hide);
        // The callback hangs on the hide signal and not on the button or close, so whatever comes
        // next starts after this window has been hidden.
        popUp->signalOnHide().addListener(done);
    });
}

}  // namespace

namespace BattlePassRouteMainPopUp {

void startRoute(CallbackVoid callback) {
    openPopUp(std::move(callback));
}

void openPopUp(CallbackVoid callback) {
    CallbackVoid done = once(std::move(callback));
    // The scene is looked up when the route is called, and the buttons look it up again on their
    // own clicks, so no scene pointer is kept between the two.
    BattlePassMainPopUp::createPopUp(GameScene::activeScene(), [done](BattlePassMainPopUp* popUp) {
        if (popUp == nullptr) {
            done();
            return;
        }
        listen(popUp->progressBarButton.get(), &onProgressBarButtonClicked);
        listen(popUp->infoButton.get(), &onInfoButtonClicked);
        listen(popUp->goldenTicketButton.get(), &onGoldenTicketButtonClicked);
        // The ticket panel is optional. Its free pass opens the same tutorial as the info button,
        // and its royale pass the same ticket window as the golden ticket button.
        if (BattlePassMainPopUpTickets* tickets = popUp->battlePassMainPopUpTickets.get()) {
            listen(tickets->passFree.get(), &onInfoButtonClicked);
            listen(tickets->passRoyale.get(), &onGoldenTicketButtonClicked);
        }
        popUp->signalOnHide().addListener(done);
    });
}

void onProgressBarButtonClicked() {
    // The main window stays open underneath and nothing waits for the info window, hence the empty
    // callback.
    BattlePassInfoRoute::startRoute(GameScene::activeScene(), [] {});
}

void onInfoButtonClicked() {
    BattlePassTutorialRoute::startRoute(GameScene::activeScene(), [] {});
}

void onGoldenTicketButtonClicked() {
    BattlePassRoyaleTicketRoute::startRoute(GameScene::activeScene(), [] {});
}

}  // namespace BattlePassRouteMainPopUp

namespace BattlePassGiftRoute {

void battlePassRewardPopUp(GameScene* scene, BattlePassRewardPopUp::Params params, CallbackVoid callback) {
    BattlePassRewardPopUp::create(scene, params, [params, callback](BattlePassRewardPopUp* popUp) {
        // The reward is marked taken already: without its window it is given all the same.
        if (popUp == nullptr) {
            givePrize(params, callback);
            return;
        }
        // The listener keeps its own copies of params and callback, since the arguments of this
        // function are gone by the time the player clicks.
        popUp->signalOnGetClick.addListener([params, callback] { givePrize(params, callback); });
    });
}

void givePrize(const BattlePassRewardPopUp::Params& params, const CallbackVoid& callback) {
    // Only a Gift is credited here; a Pet reward passes straight to the callback.
    if (params.type == BattlePassRewardType::Gift) addGift(params);
    if (callback) callback();
}

void addGift(const BattlePassRewardPopUp::Params& params) {
    // The credit is booked under the royale ticket category, the same one buyTicket uses for its
    // payment.
    creditEventGift(params.gift, RefererCategory::BattlePassRoyaleTicket);
}

}  // namespace BattlePassGiftRoute

namespace BattlePassInfoRoute {

void startRoute(GameScene* scene, CallbackVoid callback) {
    openHidingWindow<BattlePassInfoPopUp>(scene, std::move(callback), &BattlePassInfoPopUp::signalOnOK);
}

}  // namespace BattlePassInfoRoute

namespace BattlePassTutorialRoute {

void startRoute(GameScene* scene, CallbackVoid callback) {
    openHidingWindow<BattlePassTutorialPopUp>(scene, std::move(callback), &BattlePassTutorialPopUp::signalOnContinue);
}

}  // namespace BattlePassTutorialRoute

namespace BattlePassRoyaleTicketRoute {

void startRoute(GameScene* scene, CallbackVoid callback) {
    CallbackVoid done = once(std::move(callback));
    BattlePassRoyaleTicketPopUp::createPopUp(scene, {}, [done](BattlePassRoyaleTicketPopUp* popUp) {
        if (popUp == nullptr) {
            done();
            return;
        }
        const engine::Ref<BattlePassRoyaleTicketPopUp> self(popUp);
        // Buying and closing both end in hide, and the callback waits for the hide signal, so
        // neither listener needs to know about it.
        popUp->signalOnBuy().addListener([self] {
            if (BattlePassRoyaleTicketPopUp* window = self.get()) buyTicket(*window);
        });
        popUp->signalOnClose().addListener([self] {
            if (BattlePassRoyaleTicketPopUp* window = self.get()) onBuyOrClose(*window);
        });
        popUp->signalOnHide().addListener(done);
    });
}

void buyTicket(BattlePassRoyaleTicketPopUp& popup) {
    // The ticket has no product of its own, so the purchase is refused at once and nothing is charged.
    PurchaseFlow::purchase(std::nullopt, PaymentParams(RefererCategory::BattlePassRoyaleTicket, ""), std::nullopt,
                           [self = engine::Ref<BattlePassRoyaleTicketPopUp>(&popup)](bool /*success*/) {
                               // The result is ignored, so a refusal hides the window just as a
                               // success would. The Ref is tested because the window may be gone
                               // when the answer comes.
                               if (BattlePassRoyaleTicketPopUp* window = self.get()) onBuyOrClose(*window);
                           });
}

void onBuyOrClose(BattlePassOneButtonPopUp& popup) {
    popup.hide();
}

}  // namespace BattlePassRoyaleTicketRoute

namespace BattlePassEnterEventRoute {

void miniRoute(GameScene* /*scene*/, CallbackVoid callback) {
    if (callback) callback();
}

void openPopUp(GameScene* scene, CallbackVoid callback) {
    CallbackVoid done = once(std::move(callback));
    BattlePassEnterEventPopUp::Params params;
    params.daysLeft = BattlePassManager::getBattlePassDaysLeft();
    BattlePassEnterEventPopUp::createPopUp(scene, params, [done](BattlePassEnterEventPopUp* popUp) {
        if (popUp == nullptr) {
            done();
            return;
        }
        const engine::Ref<BattlePassEnterEventPopUp> self(popUp);
        // Unlike the info and ticket routes, this one continues straight from the click and does
        // not wait for the hide signal. Since done runs once, a continue followed by a close hides
        // twice but continues a single time.
        const auto close = [self, done] {
            if (BattlePassEnterEventPopUp* window = self.get()) onAnyButtonClick(*window, done);
        };
        popUp->signalOnContinue().addListener(close);
        popUp->signalOnClose().addListener(close);
    });
}

void onAnyButtonClick(BattlePassEnterEventPopUp& popup, const CallbackVoid& callback) {
    // The window is told to hide before the callback runs, so that whatever the callback opens
    // comes after that request.
    popup.hide();
    if (callback) callback();
}

}  // namespace BattlePassEnterEventRoute

void FinalBattlePassRoute::tryToStartRoute(GameScene* scene, CallbackVoid callback) {
    BattlePassManager& manager = BattlePassManager::Instance();
    // With nothing to show, the caller continues at once: either the window was shown before, or
    // at least one branch still has rewards to collect.
    if (manager.isFinalBattlePassShowed() || !isBothBranchesCollected()) {
        if (callback) callback();
        return;
    }
    // The mark is set before the window is requested, so a second call made while it is still
    // opening goes straight to its callback.
    manager.setFinalBattlePassPopUpStatus(true);
    startRoute(scene, std::move(callback));
}

bool FinalBattlePassRoute::isBothBranchesCollected() {
    return BattlePassManager::isFreeBranchCollected() && BattlePassManager::isPremiumBranchCollected();
}

void FinalBattlePassRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    // The constructor is private, which std::make_shared cannot reach, so the route is made with
    // new. Wrapping the callback here covers both ways the window can end.
    showPopUp(std::shared_ptr<FinalBattlePassRoute>(new FinalBattlePassRoute(scene, once(std::move(callback)))));
}

void FinalBattlePassRoute::showPopUp(const std::shared_ptr<FinalBattlePassRoute>& route) {
    // The route lives as long as its window's listeners.
    FinalBattlePassPopUp::createPopUp(route->scene_.get(), [route](FinalBattlePassPopUp* popUp) {
        if (popUp == nullptr) {
            // No listener will ever fire without a window, so the route finishes itself here.
            route->onClosePopUp();
            return;
        }
        popUp->signalOnClose().addListener([route] { route->onClosePopUp(); });
        const engine::Ref<FinalBattlePassPopUp> self(popUp);
        // Capturing route keeps it alive until the listener is dropped; the window is held by Ref
        // only.
        popUp->signalOnContinue().addListener([route, self] {
            if (FinalBattlePassPopUp* window = self.get()) route->onContinue(*window);
        });
    });
}

void FinalBattlePassRoute::onClosePopUp() {
    // Close and continue may both arrive; the once wrapper inside callback_ lets the first one
    // through.
    if (callback_) callback_();
}

void FinalBattlePassRoute::onContinue(FinalBattlePassPopUp& popUp) {
    popUp.hide();
    if (callback_) callback_();
}

}  // namespace bw
