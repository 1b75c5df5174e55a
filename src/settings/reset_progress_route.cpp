/*
 * Runs a progress reset from the question to the reload. start() shows the confirmation or the
 * no-internet window depending on the connection; Yes starts a coroutine that holds queue
 * deliveries, waits out a batch in flight and asks the server. On success it clears the local
 * state and reloads the game, on failure it resumes deliveries and ends. These effects go through
 * the ProgressResetSteps table, so the order is fixed here while the actions can be swapped. The
 * route has no outside owner: the window callbacks and the coroutine keep it alive through shared
 * pointers.
 */
#include "settings/reset_progress_route.h"

#include "core/translation/translation.h"
#include "game/economy/wallet/booster_manager.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "session/api/api_v2.h"
#include "shell/loading_scene/load_game.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/no_internet_pop_up.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_scene_loading_widget.h"

namespace bw {

ProgressResetSteps ProgressResetSteps::game() {
    ProgressResetSteps steps;
    steps.resetOnServer = [] { return ApiV2::Instance().resetProgress(); };
    steps.deliveryInFlight = [] { return ApiPendingActions::Instance().isRequestInProcess(); };
    steps.holdDeliveries = [] { ApiPendingActions::Instance().holdDeliveries(); };
    steps.resumeDeliveries = [] { ApiPendingActions::Instance().resumeDeliveries(); };
    steps.clearLocalState = [] {
        BoosterManager::setActiveBoosters({});
        LocalApi::Instance().resetProgress();
    };
    steps.reloadGame = [] { LoadGame::reloadGame(); };
    return steps;
}

ProgressResetSteps& ProgressResetSteps::current() {
    static ProgressResetSteps steps = game();  // current() slot (core/runtime/current_slot.h).
    return steps;
}

void ResetProgressConfirmationPopUp::create(GameScene* parent, CallbackVoid onYes, CallbackVoid onNo) {
    MessagePopUp::Params params;
    params.title = Translation::_("Reset Progress");
    params.onYes = std::move(onYes);
    // onNo is copied here before the next line moves it; in the other order the close would
    // receive an emptied callback.
    params.onClose = onNo;
    params.onNo = std::move(onNo);
    MessagePopUp::createPopUp(parent, ResetProgressRoute::kConfirmationScene, std::move(params));
}

ResetProgressRoute::ResetProgressRoute(GameScene* scene, CallbackVoid callback)
    : scene_(scene), callback_(std::move(callback)) {}

void ResetProgressRoute::startResetProgressRoute(GameScene* scene, CallbackVoid callback) {
    // This shared pointer dies with the statement, and the route lives on through the copies its
    // windows' callbacks hold. It must be created as a shared object, because shared_from_this()
    // fails without one.
    std::make_shared<ResetProgressRoute>(scene, std::move(callback))->start();
}

void ResetProgressRoute::start() {
    if (Api::isOnline()) {
        showAreYouSure();
    } else {
        showNoInternet();
    }
}

void ResetProgressRoute::showAreYouSure() {
    const auto self = shared_from_this();
    ResetProgressConfirmationPopUp::create(
        scene_.get(), [self] { self->performProgressReset(); }, [self] { self->onEnd(); });
}

void ResetProgressRoute::showNoInternet() {
    const auto self = shared_from_this();
    NoInternetPopUp::createWithCancel(scene_.get(), [self] { self->onEnd(); });
}

void ResetProgressRoute::performProgressReset() {
    performProgressResetAsync().forget();
}

ISceneLoadingWidget* ResetProgressRoute::loadingOverlay() const {
    GameScene* scene = scene_.get();
    return scene ? scene->loadingIndicator() : nullptr;
}

async::Task<> ResetProgressRoute::performProgressResetAsync() {
    // Kept in the coroutine frame so the route outlives the window whose Yes started it.
    const auto self = shared_from_this();
    const ProgressResetSteps& steps = ProgressResetSteps::current();
    if (ISceneLoadingWidget* overlay = loadingOverlay()) overlay->show();
    // The hold comes before the wait, so no new batch can follow the one being waited for.
    steps.holdDeliveries();
    // A batch already on its way is answered before the reset is asked for.
    while (steps.deliveryInFlight()) co_await async::nextFrame();
    auto resetting = steps.resetOnServer();
    const bool reset = co_await resetting;
    // The overlay is looked up again because the scene may have gone during the waits.
    if (ISceneLoadingWidget* overlay = loadingOverlay()) overlay->hide();
    if (!reset) {
        engine::Log::warning("[ResetProgressRoute] the game server did not reset the progress");
        steps.resumeDeliveries();
        onEnd();
        co_return;
    }
    // Local state is cleared only after the server has confirmed, and before deliveries resume, so
    // the old record's queue is not sent to the reset one.
    steps.clearLocalState();
    steps.resumeDeliveries();
    scene_ = nullptr;
    // Dropped without being called: after a successful reset the reload takes the place of the
    // callback.
    callback_ = nullptr;
    steps.reloadGame();
}

void ResetProgressRoute::onEnd() {
    // The members are emptied before the call, so a second onEnd() finds nothing to run.
    CallbackVoid callback = std::move(callback_);
    callback_ = nullptr;
    scene_ = nullptr;
    if (callback) callback();
}

}  // namespace bw
