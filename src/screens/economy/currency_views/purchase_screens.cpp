/*
 * Connects the purchase routes to the result and booster pop-ups by storing two functions in the
 * current PurchaseScreens. Each function opens its pop-up over the active scene and reports back
 * through a continuation wrapped by once(), also when the pop-up did not open.
 * installPurchaseScreens() has to run before a route uses these hooks.
 */
#include "screens/economy/currency_views/purchase_screens.h"

#include <memory>

#include "screens/economy/booster_screens/buy_booster_pop_up.h"
#include "screens/economy/currency_views/purchase_pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

// Runs a continuation at most once.
template <typename F>
auto once(F continuation) {
    // The callable and its flag sit behind shared pointers because listeners hold copies of the
    // lambda, and a copy must see that another has already run. The flag is set before the call,
    // so a nested call does nothing.
    return
        [shared = std::make_shared<F>(std::move(continuation)), done = std::make_shared<bool>(false)](auto&&... args) {
            if (*done) return;
            *done = true;
            (*shared)(std::forward<decltype(args)>(args)...);
        };
}

void showPurchasePopUp(PurchasePopUpStatus status, const PaymentConfirmationInfo& info,
                       PurchaseScreens::Closed closed) {
    auto finish = once(std::move(closed));
    PurchasePopUp::createPopUp(GameScene::activeScene(), {status, info}, [finish](PurchasePopUp* popUp) mutable {
        if (popUp == nullptr) {
            finish();
            return;
        }
        popUp->signalOnHide().addListener([finish]() mutable { finish(); });
    });
}

void showBuyBoosterPopUp(Booster booster, PurchaseScreens::BoosterPicked picked) {
    auto answer = once(std::move(picked));
    BuyBoosterPopUp::createPopUp(GameScene::activeScene(), booster, [answer](BuyBoosterPopUp* popUp) mutable {
        if (popUp == nullptr) {
            answer(nullptr);
            return;
        }
        // A pick followed by closing answers with the product only, as the later nullptr is
        // dropped.
        popUp->signalBoosterClick().addListener([answer](auto product) mutable { answer(product); });
        popUp->signalOnClose().addListener([answer]() mutable { answer(nullptr); });
    });
}

}  // namespace

void installPurchaseScreens() {
    PurchaseScreens& screens = PurchaseScreens::current();
    screens.showPurchasePopUp = showPurchasePopUp;
    screens.showBuyBoosterPopUp = showBuyBoosterPopUp;
}

}  // namespace bw
