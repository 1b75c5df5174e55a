/*
 * Runs one energy flow from the first window to the final callback. startRoute claims a slot
 * shared by all routes, tryToUseEnergy chooses the tutorial or the normal window, and connect ties
 * the window's signals to the refill, video and closing steps. A refused refill, a lack of
 * crystals or a video's end opens a new window within the same flow. The flow ends once, through
 * cancel or abandon, and the listeners' shared pointers keep the route alive until then.
 */
#include "screens/economy/energy/energy_route.h"

#include <utility>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/energy/energy_route_services.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/game_scene_extensions.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

// Returns the slot itself, so callers read, claim and clear it through this reference; empty means
// that no flow is running.
std::optional<crypto::Guid>& activeRoute() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<std::optional<crypto::Guid>> state;
    return state.get();
}

std::int32_t playerLevel() {
    return ExperienceManager::hasInstance() ? ExperienceManager::Instance().currentLevel().value() : 0;
}

}  // namespace

std::optional<crypto::Guid> EnergyRoute::activeRouteId() {
    return activeRoute();
}

// The route has to be owned by a shared pointer, since later steps call shared_from_this; it is
// bound to the scene active at this moment.
std::shared_ptr<EnergyRoute> EnergyRoute::create(std::optional<InGameEventInfo> newCurrentEvent) {
    auto route = std::make_shared<EnergyRoute>(GameScene::activeScene());
    route->currentEvent = std::move(newCurrentEvent);
    return route;
}

// The route is not stored here: the callbacks it hands out hold it from then on.
void EnergyRoute::startShowEnergyPopUpRoute(std::optional<InGameEventInfo> newCurrentEvent, Callback callback) {
    create(std::move(newCurrentEvent))->startRoute(std::move(callback));
}

void EnergyRoute::startNotEnoughEnergyRoute(std::optional<InGameEventInfo> newCurrentEvent, Callback callback) {
    create(std::move(newCurrentEvent))->startRoute(std::move(callback));
}

EnergyRoute::EnergyRoute(GameScene* scene) : scene_(scene) {}

void EnergyRoute::startRoute(Callback callback) {
    // One flow at a time: a second start gets false at once and opens no window.
    if (activeRoute()) {
        if (callback) callback(false);
        return;
    }
    lastCallback_ = std::move(callback);
    // Claimed before the first step, because that step can already end the flow when the scene is
    // gone, and ending it clears the slot.
    activeRoute() = routeId_;
    tryToUseEnergy();
}

void EnergyRoute::tryToUseEnergy() {
    IFreeEnergyTutorial* tutorial = EnergyRouteServices::current().freeEnergyTutorial();
    // The tutorial is considered only at progress 0 and with no energy left; otherwise the normal
    // window opens.
    if (tutorial && tutorial->canStart() && tutorial->progressId() == 0 &&
        EnergyManager::Instance().energyAmount().value() == 0) {
        if (playerLevel() < kTutorialMaxLevel) {
            // Progress leaves 0 before the window opens, so the check above will not pick the
            // tutorial again while that progress stands.
            tutorial->setProgressId(1);
            tutorial->markAsStarted();
            showEnergyPopUp(true, false, 0);
            return;
        }
        // From kTutorialMaxLevel on, the tutorial is marked finished without being shown, and the
        // normal window follows.
        tutorial->markAsFinished();
    }
    showEnergyPopUp(false, false, 0);
}

void EnergyRoute::showEnergyPopUp(bool isTutorial, bool successVideoWatch, std::int32_t energyForVideo) {
    GameScene* scene = scene_.get();
    if (!scene) {
        engine::Log::warning("[EnergyRoute] the flow's scene is gone; the flow ends");
        abandon();
        return;
    }
    EnergyRouteServices::current().logOpenEnergyPopUp();
    // The callback carries the video result along, as connect needs it once the window exists.
    EnergyPopUp::createPopUp(
        scene, isTutorial, [self = shared_from_this(), successVideoWatch, energyForVideo](EnergyPopUp* popUp) {
            if (!popUp) {
                engine::Log::warning("[EnergyRoute] the energy pop-up did not open; the flow ends");
                self->abandon();
                return;
            }
            self->connect(*popUp, successVideoWatch, energyForVideo);
        });
}

void EnergyRoute::connect(EnergyPopUp& popUp, bool successVideoWatch, std::int32_t energyForVideo) {
    // Replaced with each new window, so a refused refill hides the latest one.
    popUp_ = &popUp;
    const std::shared_ptr<EnergyRoute> self = shared_from_this();
    popUp.signalRefillEnergyClick.addListener([self] { self->onRefillClick(); });
    // The tutorial's free refill takes the same path as a paid one, with a price of 0.
    popUp.signalRefillForFreeEnergyClick.addListener([self] { self->refillEnergyAndContinue(0); });
    popUp.signalOnClose().addListener([self] { self->cancel(); });
    popUp.signalRefillRewardedVideo.addListener([self] { self->showRewardedVideo(); });
    popUp.signalOnLost.addListener([self] { self->abandon(); });
    if (!successVideoWatch) return;
    const engine::Ref<EnergyPopUp> shown(&popUp);
    // The flight waits until the window is fully visible, and its end closes the flow. Closing the
    // window can also reach cancel; ended_ lets only the first call count.
    popUp.signalOnFullyVisible.addListener([self, shown, energyForVideo] {
        if (EnergyPopUp* current = shown.get())
            current->launchFlyAnimationVideo(energyForVideo, [self] { self->cancel(); });
    });
}

void EnergyRoute::onRefillClick() {
    const std::int32_t price = EnergyManager::Instance().getCorrectRefillPrice();
    EnsureEnoughCrystalsRoute::ensureEnough(
        price, PurchaseReferer(RefererCategory::EnergyPopUp, ""), currentEvent,
        [self = shared_from_this()](bool enough) {
            if (enough) {
                // The price is asked for again because time may have passed since the crystals
                // were checked, for example during a purchase.
                self->refillEnergyAndContinue(EnergyManager::Instance().getCorrectRefillPrice());
            } else {
                self->showEnergyPopUp(false, false, 0);
            }
        });
}

// Success ends the flow through cancel; a refused charge keeps it alive and shows a new window.
void EnergyRoute::refillEnergyAndContinue(std::int32_t price) {
    if (!EnergyManager::Instance().refillEnergy(price, currentEvent)) {
        engine::Log::warning("[EnergyRoute] the refill's charge was refused");
        // The pop-up must not fly energy that never came.
        if (EnergyPopUp* popUp = popUp_.get(); popUp && !popUp->hideStarted()) popUp->hide();
        showEnergyPopUp(false, false, 0);
        return;
    }
    cancel();
}

void EnergyRoute::showRewardedVideo() {
    // Read once and captured, so the energy credited and the energy flown are the same amount even
    // if the offer changes during the video.
    const std::int32_t amount = EnergyManager::Instance().getEnergyForVideo();
    EnergyRouteServices::current().showRewardedVideo(
        amount, currentEvent,
        [self = shared_from_this(), amount](bool watched) { self->onVideoEnded(watched, amount); });
}

void EnergyRoute::onVideoEnded(bool watched, std::int32_t amount) {
    // An unfinished video credits nothing and returns the player to the normal window.
    if (!watched) {
        showEnergyPopUp(false, false, 0);
        return;
    }
    // Blocked before the energy is added, so that the counter does not show the new amount ahead
    // of the flight. The flag keeps it to one block per flow, even after several videos.
    if (!countersBlocked_) {
        GameSceneExtensions::blockAutoUpdate(scene_.get());
        countersBlocked_ = true;
    }
    EnergyManager& energy = EnergyManager::Instance();
    energy.addEnergy(amount, RefererCategory::EnergyPopUp, currentEvent, kVideoCreditId);
    energy.planNextEnergyForVideo();
    showEnergyPopUp(false, true, amount);
}

// Ends the flow for a closed window, a successful refill or a finished flight. With energy left
// the callback runs at once; with 0 the energy sale comes first and the callback waits for it.
void EnergyRoute::cancel() {
    if (ended_) return;
    ended_ = true;
    clearActiveRouteId();
    releaseCounters();
    if (EnergyManager::Instance().energyAmount().value() != 0) {
        callCallback(false);
        return;
    }
    EnergyRouteServices::current().startEnergySale(scene_.get(),
                                                   [self = shared_from_this()] { self->callCallback(false); });
}

// The ending for a lost scene or window: it starts no sale, as there may be no scene left to show
// it on.
void EnergyRoute::abandon() {
    if (ended_) return;
    ended_ = true;
    releaseCounters();
    callCallback(false);
}

void EnergyRoute::releaseCounters() {
    // Pairs each unblock with an earlier block; a flow without a watched video has nothing to
    // release.
    if (!countersBlocked_) return;
    countersBlocked_ = false;
    GameSceneExtensions::unblockAutoUpdate(scene_.get());
}

void EnergyRoute::callCallback(bool success) {
    // The slot is freed before the callback, so the callback may start a new flow. Exchanging the
    // callback for null first means it runs at most once.
    clearActiveRouteId();
    if (Callback callback = std::exchange(lastCallback_, nullptr)) callback(success);
}

void EnergyRoute::clearActiveRouteId() {
    // A pop-up destroyed with the engine ends its flow after the engine's state has gone.
    if (!async::Scheduler::current()) return;
    std::optional<crypto::Guid>& active = activeRoute();
    // Clears only this route's own id. cancel frees the slot before the sale, so another flow may
    // hold it by the time callCallback clears again.
    if (active && *active == routeId_) active.reset();
}

}  // namespace bw
