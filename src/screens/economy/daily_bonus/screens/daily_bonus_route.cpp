/*
 * Runs the bonus wheel as a chain of pop-ups, started by the town's button or by the launch step.
 * openPopUp reads the mode, the spins used and the price afresh from DailyBonusManager, and
 * onPopUpOpened ties the pop-up's signals to the three ways to pay. Taking the reward leads to
 * endOrContinueRoute, which opens the next pop-up or ends the route. The route object lives on
 * through the shared pointers captured by the callbacks and listeners it hands out.
 */
#include "screens/economy/daily_bonus/screens/daily_bonus_route.h"

#include <fmt/format.h>

#include "core/time/backend_time.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_pop_up.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

// Marks a wheel button whose click opens the route.
class WheelButtonWired final : public engine::Component {};

}  // namespace

DailyBonusTown& DailyBonusTown::current() {
    // Slot: filled when the game is installed.
    static DailyBonusTown town;
    return town;
}

namespace {

GGButton* wheelButtonOf(GameScene* scene) {
    const auto& find = DailyBonusTown::current().wheelButton;
    return scene && find ? find(*scene) : nullptr;
}

}  // namespace

DailyBonusRoute::DailyBonusRoute(GameScene* scene, CallbackVoid callback)
    : scene_(scene), callback_(std::move(callback)) {}

// When the wheel is not opened the callback runs at once, so the launch steps go on; otherwise the
// route takes it over and runs it when it ends.
void DailyBonusRoute::miniRouteAutoOpenPopUp(GameScene* scene, MiniRouteParams& params, CallbackVoid callback) {
    if (wheelButtonOf(scene) && DailyBonusManager::Instance().canAutoOpenDailyBonusPopUp()) {
        params.dailyBonusWasJustShown = true;
        startRoute(scene, std::move(callback));
        return;
    }
    if (callback) callback();
}

void DailyBonusRoute::miniRouteDefault(GameScene* scene) {
    GGButton* button = wheelButtonOf(scene);
    if (!button) return;
    DailyBonusManager& manager = DailyBonusManager::Instance();
    const bool shown =
        manager.isDailyBonusLevelReached() && manager.getDailyBonusMode() != DailyBonusMode::NotAvailable;
    // Set in both directions on each call, so a button hidden by hideWheelButton comes back once
    // the wheel is available again.
    button->gameObject().setActive(shown);
    if (!shown) return;
    // The town sets its buttons up again on every opening; one listener per button.
    engine::GameObject& object = button->gameObject();
    // The marker sits on the button's own object, so a later call finds it and adds no second
    // listener, which would start two routes per click.
    if (object.getComponent<WheelButtonWired>()) return;
    object.addComponent<WheelButtonWired>();
    const engine::Ref<GameScene> held(scene);
    button->signalOnClick().addListener([held] {
        if (GameScene* town = held.get()) startRoute(town, nullptr);
    });
}

void DailyBonusRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    // The constructor is private, so std::make_shared cannot reach it. shared_from_this in
    // openPopUp needs the route to be owned by a shared_ptr already, and the callback made there
    // holds the route once this local pointer is gone.
    std::shared_ptr<DailyBonusRoute> route(new DailyBonusRoute(scene, std::move(callback)));
    route->openPopUp();
}

void DailyBonusRoute::openPopUp() {
    DailyBonusManager& manager = DailyBonusManager::Instance();
    DailyBonusPopUp::Params params;
    params.mode = manager.getDailyBonusMode();
    params.spinsUsed = manager.getSpinsUsed();
    params.crystalsPrice = manager.getSpinPrice(params.spinsUsed);
    DailyBonusPopUp::createPopUp(scene_.get(), params,
                                 [self = shared_from_this()](DailyBonusPopUp* popUp) { self->onPopUpOpened(popUp); });
}

void DailyBonusRoute::onPopUpOpened(DailyBonusPopUp* popUp) {
    if (!popUp) {
        engine::Log::warning("[DailyBonus] the wheel pop-up did not open; the route ends");
        onEnd();
        return;
    }
    const std::shared_ptr<DailyBonusRoute> self = shared_from_this();
    const engine::Ref<DailyBonusPopUp> held(popUp);
    // Turns a step that takes the pop-up into a listener without arguments. The pop-up is looked
    // up at each click and the step is skipped if it is gone, while self keeps the route alive as
    // long as the listener exists.
    const auto with = [self, held](void (DailyBonusRoute::*step)(DailyBonusPopUp&)) {
        return [self, held, step] {
            if (DailyBonusPopUp* shown = held.get()) ((*self).*step)(*shown);
        };
    };
    popUp->onGetVideoClick().addListener(with(&DailyBonusRoute::showRewardedVideo));
    popUp->onBuyForCrystalsClick().addListener(with(&DailyBonusRoute::buyForCrystals));
    popUp->onFreeSpinClick().addListener(with(&DailyBonusRoute::freeSpin));
    popUp->signalGetRewardClick().addListener([self] { self->endOrContinueRoute(); });
    popUp->signalOnClose().addListener([self] { self->onEnd(); });
    DailyBonusManager::Instance().dailyPopUpOpenLastTime().setValue(BackendTime::Now());
}

void DailyBonusRoute::freeSpin(DailyBonusPopUp& popUp) {
    popUp.onStartClick(DailyBonusPurchaseType::Free);
}

void DailyBonusRoute::showRewardedVideo(DailyBonusPopUp& popUp) {
    const engine::Ref<DailyBonusPopUp> held(&popUp);
    RewardedVideoServices::current().showVideoAndLoadNextRoute(
        VideoAdReferrer::DailyBonus, [self = shared_from_this(), held](bool watched) {
            DailyBonusPopUp* shown = held.get();
            // A video not watched to its reward hides the pop-up and lets the route go on, so
            // while the mode is still available a new pop-up offers the spin again.
            if (watched && shown) {
                shown->onStartClick(DailyBonusPurchaseType::RewadedVideo);
                return;
            }
            if (shown) shown->hide();
            self->endOrContinueRoute();
        });
}

void DailyBonusRoute::buyForCrystals(DailyBonusPopUp& popUp) {
    // Read again at the click, not taken from the pop-up's params; this one value then serves the
    // balance check, the charge and the flight.
    const std::int32_t price = DailyBonusManager::Instance().getSpinPrice(DailyBonusManager::Instance().getSpinsUsed());
    PurchaseReferer referer;
    referer.referer = RefererCategory::DailyBonus;
    const engine::Ref<DailyBonusPopUp> held(&popUp);
    EnsureEnoughCrystalsRoute::ensureEnough(price, referer, std::nullopt,
                                            [self = shared_from_this(), held, price](bool enough) {
                                                DailyBonusPopUp* shown = held.get();
                                                if (enough && shown) {
                                                    self->processTransaction(*shown, price);
                                                    return;
                                                }
                                                if (shown) shown->hide();
                                                self->endOrContinueRoute();
                                            });
}

void DailyBonusRoute::processTransaction(DailyBonusPopUp& popUp, std::int32_t price) {
    // The id counts spins from one and has to be built before queueReward counts this spin: with
    // two spins used it is daily_bonus:3.
    const std::string productId = fmt::format("daily_bonus:{}", DailyBonusManager::Instance().getSpinsUsed() + 1);
    if (!CrystalsManager::Instance().subtractCrystals(productId, price, RefererCategory::DailyBonus, std::nullopt)) {
        // Nothing was charged: no spin and no prize.
        engine::Log::warning("[DailyBonus] the crystal spin could not be charged; the spin is offered again");
        popUp.hide();
        endOrContinueRoute();
        return;
    }
    // The charge and the prize are stored together before anything moves; the spin starts as the price landed.
    popUp.queueReward();
    // The reward is already queued, so a pop-up that vanishes during the flight loses the spin's
    // show but not the prize.
    popUp.flyPrice(price, [held = engine::Ref<DailyBonusPopUp>(&popUp)] {
        if (DailyBonusPopUp* shown = held.get()) shown->onStartClick(DailyBonusPurchaseType::Crystals);
    });
}

void DailyBonusRoute::endOrContinueRoute() {
    if (DailyBonusManager::Instance().getDailyBonusMode() != DailyBonusMode::NotAvailable) {
        openPopUp();
        return;
    }
    // Comes before onEnd, which clears scene_; afterwards the button could no longer be found.
    hideWheelButton();
    onEnd();
}

void DailyBonusRoute::hideWheelButton() {
    if (GGButton* button = wheelButtonOf(scene_.get())) button->gameObject().setActive(false);
}

void DailyBonusRoute::onEnd() {
    scene_.reset();
    // Emptying callback_ before the call lets a second onEnd pass without effect, for example when
    // a pop-up closes after the route has ended.
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
}

}  // namespace bw
