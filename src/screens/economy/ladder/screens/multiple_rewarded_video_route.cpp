/*
 * Runs the flows that open the ladder: the automatic step in town, the click on the billboard and
 * the intro. Each flow is a route object holding the caller's callback, kept alive by the
 * listeners and lambdas that capture it, and callBack passes control back at most once. miniRoute
 * chooses between the intro, an automatic opening and doing nothing. While an intro is pending,
 * billboardReroute diverts the next billboard click so that it also ends the intro. The town's own
 * parts are reached through replaceable functions, which are tested before they are called.
 */
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"

#include <string>
#include <utility>

#include "core/time/key_value_reader_backend_time.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/log.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

using Ladder = MultipleRewardedVideoManager;
using PopUpMode = Ladder::PopUpMode;

// The town's parts of the ladder's flows.
struct TownSeams {
    std::function<void(GameScene&, const std::string&, std::function<void(bool)>)> customTaskPlayer;
    std::function<void(GameScene&, CallbackVoid)> introTutorial;
    std::function<bool(GameScene&)> isTownScene;
};

// The accessors return references into this one object, so assigning through them installs a
// function for all later routes. Until then the functions are empty.
TownSeams& townSeams() {
    // Slot: filled when the game is installed.
    static TownSeams seams;
    return seams;
}

// When the ladder last opened by itself, as stored.
BackendTime lastShownTime() {
    KeyValueReaderBackendTime stored(MultipleRewardedVideoRoute::STORAGE_LAST_SHOWN_TIME);
    return stored.value();
}

// Writes under the same key that lastShownTime reads; shouldBeAutoShown measures its interval from
// this value.
void storeLastShownTime(BackendTime time) {
    KeyValueReaderBackendTime stored(MultipleRewardedVideoRoute::STORAGE_LAST_SHOWN_TIME);
    stored.setValue(time);
}

}  // namespace

std::function<void(GameScene&, const std::string&, std::function<void(bool)>)>&
MultipleRewardedVideoRoute::customTaskPlayer() {
    return townSeams().customTaskPlayer;
}

std::function<bool(GameScene&)>& MultipleRewardedVideoRoute::isTownScene() {
    return townSeams().isTownScene;
}

// Every path either runs the callback or hands it on, since the caller's chain of steps waits for
// it. The intro is considered before the automatic opening, so one call never starts both.
void MultipleRewardedVideoRoute::miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback) {
    // The order matters: the scene and the function are tested before the function is called with
    // the dereferenced scene.
    const bool town = scene && isTownScene() && isTownScene()(*scene);
    if (!town || !Ladder::Instance().isFeatureAvailable()) {
        if (callback) callback();
        return;
    }
    if (shouldShowIntro()) {
        // The flag is set when the intro's route ends and not when it starts, so an intro cut
        // short before that is offered again.
        startIntro(scene, [callback = std::move(callback)] {
            if (callback) callback();
            Ladder::Instance().setIntroShown(true);
        });
        return;
    }
    if (shouldBeAutoShown(params)) {
        startRoute(scene, std::move(callback));
        // Only automatic openings are stamped; opening the ladder from the billboard does not
        // delay the next one.
        storeLastShownTime(BackendTime::BackendNow());
        return;
    }
    if (callback) callback();
}

// The level limit is inclusive: level 15 gives no intro, level 16 does.
bool MultipleRewardedVideoRoute::shouldShowIntro() {
    return !Ladder::Instance().isIntroShown() && LevelManager::Instance().currentLevel() >= kShowIntroOnLevel;
}

bool MultipleRewardedVideoRoute::shouldReopen() {
    Ladder& manager = Ladder::Instance();
    return manager.isFeatureAvailable() && manager.getPopUpMode() == PopUpMode::Watching;
}

// SHOW_EVERY_MS is 172,800,000 ms, or 48 hours. Comparing with one less makes the limit inclusive:
// exactly 172,800,000 ms passes and 172,799,999 does not.
bool MultipleRewardedVideoRoute::shouldBeAutoShown(const MiniRouteParams& params) {
    Ladder& manager = Ladder::Instance();
    return manager.isFeatureAvailable() && manager.getPopUpMode() == PopUpMode::Watching &&
           !params.dailyBonusWasJustShown && BackendTime::BackendNow().timeSince(lastShownTime()) > SHOW_EVERY_MS - 1;
}

void MultipleRewardedVideoRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    // The constructor is private, so std::make_shared could not reach it. The route must be owned
    // by a shared_ptr because openPopUp calls shared_from_this.
    std::shared_ptr<MultipleRewardedVideoRoute> route(new MultipleRewardedVideoRoute(std::move(callback)));
    if (!Ladder::Instance().isFeatureAvailable()) {
        route->callBack();
        return;
    }
    route->openPopUp(scene);
}

void MultipleRewardedVideoRoute::openPopUp(GameScene* scene) {
    // The billboard's route has no scene: the pop-up opens over the active one.
    const engine::Ref<GameScene> held(scene ? scene : GameScene::activeScene());
    // The lambda and the listeners capture self, which keeps the route alive after startRoute has
    // returned and dropped its own pointer.
    MultipleRewardedVideoPopUp::createPopUp(
        held.get(), [self = shared_from_this(), held](MultipleRewardedVideoPopUp* popUp) {
            if (!popUp) {
                engine::Log::warning("[MultipleRewardedVideo] the pop-up did not open; the route ends");
                self->callBack();
                return;
            }
            // Closing and collecting can both reach callBack for the same pop-up; the first one
            // takes the callback and the later one does nothing.
            popUp->signalOnClose().addListener([self] { self->callBack(); });
            popUp->signalOnRewardCollected().addListener([self, held] { self->onRewardCollected(held.get()); });
        });
}

// While more videos can be watched, the same route opens a fresh pop-up; otherwise it ends here.
void MultipleRewardedVideoRoute::onRewardCollected(GameScene* scene) {
    if (shouldReopen()) {
        openPopUp(scene);
        return;
    }
    callBack();
}

void MultipleRewardedVideoRoute::startIntro(GameScene* scene, CallbackVoid callback) {
    std::shared_ptr<MultipleRewardedVideoRoute> route(new MultipleRewardedVideoRoute(std::move(callback)));
    // Set before the custom task starts, so a billboard click is diverted from the beginning. The
    // ladder opened that way has a route of its own, whose end also ends the intro's route.
    billboardReroute() = [route] { startRoute(nullptr, [route] { route->callBack(); }); };
    const engine::Ref<GameScene> held(scene);
    const auto ended = [route, held](bool played) {
        const auto& tutorial = introTutorial();
        // The scene is tested again because it may have gone while the task was playing. On this
        // path the diversion is removed, so later clicks open the plain ladder.
        if (!played || !held || !tutorial) {
            if (!played) engine::Log::error("Custom task wasn't done");
            billboardReroute() = nullptr;
            route->callBack();
            return;
        }
        // The diversion stays in place during the lesson. Either the lesson's end or the diverted
        // ladder's end finishes the route, whichever comes first.
        tutorial(*held.get(), [route] { route->callBack(); });
    };
    auto& player = customTaskPlayer();
    // Without a scene or a player the intro takes the same path as a task that was not played, so
    // the callback still runs.
    if (!scene || !player) {
        ended(false);
        return;
    }
    player(*scene, TASK_INTRO_ID, ended);
}

void MultipleRewardedVideoRoute::onBuildingClick() {
    // Taking the function out before calling it makes the diversion work for one click only; the
    // next click opens the ladder as usual.
    if (CallbackVoid rerouted = std::exchange(billboardReroute(), nullptr)) {
        rerouted();
        return;
    }
    startRoute(nullptr, nullptr);
}

void MultipleRewardedVideoRoute::connectBuilding(SignalVoid& signalOnClick) {
    signalOnClick.addListener([] { onBuildingClick(); });
}

std::function<void(GameScene&, CallbackVoid)>& MultipleRewardedVideoRoute::introTutorial() {
    return townSeams().introTutorial;
}

CallbackVoid& MultipleRewardedVideoRoute::billboardReroute() {
    // Held for the engine's run: the handler keeps the intro's route, which keeps its scene.
    static PerEngineState<CallbackVoid> reroute;
    return reroute.get();
}

void MultipleRewardedVideoRoute::callBack() {
    // The member is emptied before the call, so a callback that leads back here finds nothing to
    // run a second time. A null callback is accepted, as the billboard passes one.
    if (CallbackVoid callback = std::exchange(lastCallback_, nullptr)) callback();
}

}  // namespace bw
