/*
 * Shows the update window after a refused log-in and returns control to the caller through a
 * stored continuation. startRoute makes a shared route object and start opens the window; the
 * close handler, the button handler and the delayed timer all end in onEnd. The launch-step
 * functions do not touch that object: they use a process-wide flag and call their callback
 * directly.
 */
#include "settings/update_game_route.h"

#include "config/game_config.h"
#include "config/game_features.h"
#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "platform/engine/log.h"
#include "settings/settings_links.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/scenes/game_scene.h"

namespace bw {

void UpdateGamePopUp::create(GameScene* parent, CallbackVoid onClose, CallbackVoid onUpdateClick,
                             PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::Params params;
    params.title = Translation::_("Update Game");
    params.onClose = std::move(onClose);
    params.onButtonClick = std::move(onUpdateClick);
    MessagePopUp::createPopUp(parent, kScene, std::move(params), std::move(callback));
}

void UpdateGameRoute::startRoute(CallbackVoid callback) {
    engine::Log::warning("[UpdateGameRoute] The game server asks for a newer game version");
    std::make_shared<UpdateGameRoute>(std::move(callback))->start();
}

void UpdateGameRoute::start() {
    // Needs an owner in a shared_ptr, as startRoute gives it. That owner is a temporary, so the
    // copies in the handlers below keep the route alive.
    const auto self = shared_from_this();
    UpdateGamePopUp::create(
        GameScene::activeScene(),
        [self] {
            // Still false when the creation callback got a null window; the end then waits 2.0
            // seconds.
            if (self->opened_) {
                self->onEnd();
            } else {
                EachSecond::waitSeconds(kCloseAfterSeconds, [self] { self->onEnd(); });
            }
        },
        [self] { self->startUpdate(); },
        [self](MessagePopUp* popUp) {
            self->opened_ = popUp != nullptr;
            // The log-in that asks for the update may run on the loading screen.
            if (popUp) LoadingScene::dropBelowPopUps();
        });
}

void UpdateGameRoute::startUpdate() {
    SettingsLinks::current().storeListing(GameConfig::PackageId());
    onEnd();
}

void UpdateGameRoute::onEnd() {
    // Emptied before the call, so a second onEnd, such as a close after the button, finds nothing
    // to run.
    CallbackVoid callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

bool& UpdateGameRoute::startInSession() {
    static bool firstRun = true;  // Instance storage: the once-per-process flag of the launch step.
    return firstRun;
}

void UpdateGameRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    if (!startInSession()) {
        if (callback) callback();
        return;
    }
    // The continuation runs inside this call, so the flag still reads true until it returns.
    startUpdateRoute(std::move(callback));
    startInSession() = false;
}

bool UpdateGameRoute::startUpdateRoute(CallbackVoid callback) {
    if (callback) callback();
    return false;
}

bool UpdateGameRoute::isFeatureEnabled() {
    return GameFeatures::updateGameFeature();
}

}  // namespace bw
