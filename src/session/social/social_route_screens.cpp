/*
 * Opens the social routes' screens over whichever game scene is active at the time of the call.
 * The loading overlay works as a stack of scenes, while the pop-up calls connect the route's
 * callbacks to the pop-up's signals. When the provider choice or the merge pop-up can't be
 * created, the route is told that it was closed, so it still gets an answer.
 */
#include "session/social/social_route_screens.h"

#include "platform/engine/log.h"
#include "session/social/merge_profiles_pop_up.h"
#include "session/social/social_log_in_pop_up.h"
#include "shell/popups/no_internet_pop_up.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_scene_loading_widget.h"

#include <memory>

namespace bw {
namespace {

std::unique_ptr<SocialRouteScreens>& installedScreens() {
    // The slot installSocialRouteScreens fills.
    static std::unique_ptr<SocialRouteScreens> screens;
    return screens;
}

}  // namespace

SocialRouteScreens::SocialRouteScreens(CallbackVoid reloadGame) : reloadGame_(std::move(reloadGame)) {}

void SocialRouteScreens::showLoadingOverlay() {
    GameScene* scene = GameScene::activeScene();
    // Pushed even when there is no scene or no indicator, so that the matching hide removes this
    // entry and not one from an earlier show.
    overlayScenes_.emplace_back(scene);
    if (ISceneLoadingWidget* indicator = scene ? scene->loadingIndicator() : nullptr) indicator->show();
}

void SocialRouteScreens::hideLoadingOverlay() {
    if (overlayScenes_.empty()) return;
    // Uses the remembered scene, not the active one: after a show on A and then on B, the first
    // hide goes to B and the second to A. If the scene is gone, its entry is still removed and
    // nothing is hidden.
    GameScene* scene = overlayScenes_.back().get();
    overlayScenes_.pop_back();
    if (ISceneLoadingWidget* indicator = scene ? scene->loadingIndicator() : nullptr) indicator->hide();
}

void SocialRouteScreens::openProviderChoice(GenericCallback<LogInProvider> onPicked, CallbackVoid onClosed) {
    SocialLogInPopUp::createPopUp(GameScene::activeScene(), [onPicked = std::move(onPicked),
                                                             onClosed = std::move(onClosed)](SocialLogInPopUp* popUp) {
        if (!popUp) {
            if (onClosed) onClosed();
            return;
        }
        popUp->signalLogIn.addListener([self = engine::Ref<SocialLogInPopUp>(popUp), onPicked](LogInProvider provider) {
            SocialLogInPopUp* alive = self.get();
            // Lets only the first pick through. Without the check for a started hide, a second
            // click during the closing would report another provider to the same route.
            if (!alive || alive->hideStarted()) return;
            alive->hide();
            if (onPicked) onPicked(provider);
        });
        if (onClosed) popUp->signalOnClose().addListener(onClosed);
    });
}

void SocialRouteScreens::openMergeProfiles(const MergeProfileResult& result, GenericCallback<MergeProfileDiff> onLoad,
                                           CallbackVoid onClosed) {
    MergeProfilesPopUp::createPopUp(
        GameScene::activeScene(), result,
        [onLoad = std::move(onLoad), onClosed = std::move(onClosed)](MergeProfilesPopUp* popUp) {
            if (!popUp) {
                if (onClosed) onClosed();
                return;
            }
            if (onLoad) popUp->signalOnLoadClick.addListener(onLoad);
            if (onClosed) popUp->signalOnClose().addListener(onClosed);
        });
}

void SocialRouteScreens::openNetworkErrorWithRetry(CallbackVoid onRetry, CallbackVoid onClosed) {
    NoInternetPopUp::createWithRetry(GameScene::activeScene(), std::move(onRetry), std::move(onClosed));
}

void SocialRouteScreens::reloadGame() {
    if (!reloadGame_) {
        engine::Log::error("[SocialRouteScreens] no reload is installed");
        return;
    }
    reloadGame_();
}

SocialRouteScreens& installSocialRouteScreens(CallbackVoid reloadGame) {
    std::unique_ptr<SocialRouteScreens>& screens = installedScreens();
    screens = std::make_unique<SocialRouteScreens>(std::move(reloadGame));
    // The services hold a plain pointer while the slot above owns the object. Replacing the
    // screens destroys the earlier ones, so the pointer must be set again here, and references
    // returned by earlier calls end with them.
    SocialRouteServices::current().screens = screens.get();
    return *screens;
}

}  // namespace bw
