/*
 * Connects the social network, the cross promotion and the friends screens to the start-up and the
 * town. Most of the work is deferred: the network is built inside a start-up step, and buttons are
 * wired when a town scene is passed to the stored handlers. A handler switches its button on only
 * if the feature behind it is available at that moment, and otherwise leaves the scene as it found
 * it.
 */
#include "app/composition/social_install.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/dev_registrations.h"
#include "core/json/json_object.h"
#include "platform/engine/log.h"
#include "platform/engine/text_resources.h"
#include "session/social/social.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/gg_button.h"
#include "social/friends/friends_manager.h"
#include "social/friends/screens/friends_pop_up.h"
#include "social/network/facebook_friends.h"
#include "social/network/facebook_requests.h"
#include "social/network/facebook_share.h"
#include "social/promo/cross_promo_route.h"
#include "social/promo/screens/quillfen_promo_pop_up.h"
#include "social/promo/screens/register_promo_screens.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

void installSocialNetwork() {
    // Assigned at install time, so the factories are in place before the configureSocial step
    // builds a FacebookSocial. Only the friends source takes the parameters; the other two ignore
    // them.
    FacebookSocial::sourceFactories = {
        [](const FacebookParams& params) { return std::make_shared<FacebookFriends>(params); },
        [](const FacebookParams&) { return std::make_shared<FacebookRequests>(); },
        [](const FacebookParams&) { return std::make_shared<FacebookShare>(); }};
    StartUpServices::current().steps["configureSocial"] = [] {
        return LoadingTaskV2::create("configureSocial", [] {
            FacebookParams params;
            params.permissions = FacebookParams::GamingPermissions;
            params.friendPhotoSize = "250";
            FacebookSocial network(std::move(params));
            Social::init(network);
        });
    };
}

// Has two parts: development builds can load a test catalogue and its route, while the button
// handler is registered in every build.
void installCrossPromo() {
#if BW_DEV_BUILD
    // A missing catalogue is logged but does not stop the set-up; the custom route is registered
    // with or without it.
    if (DevRegistrations::crossPromo()) {
        const std::optional<std::string> catalogue = engine::loadTextResource("promo/promo_games");
        if (catalogue) {
            CrossPromoRoute::promoGames().fromJSON(JSONObject(std::string_view(*catalogue)));
        } else {
            engine::Log::error("[CrossPromoRoute] promo/promo_games is missing");
        }
        CrossPromoRoute::registerCustomRoute(std::make_shared<QuillfenCrossPromoRoute>());
    }
#endif
    TownSceneComponents::current().buttons.emplace_back([](ChooseLevelScene& scene) {
        GGButton* button = scene.promoButton.get();
        // An active button counts as already set up. Without that test, a second pass over the
        // same scene would add another icon and another listener, and one click would open the
        // pop-up twice.
        if (!button || !CrossPromoRoute::hasPromoInfo() || button->gameObject().activeSelf()) return;
        addCrossPromoIcon(*button);
        button->gameObject().setActive(true);
        // The listener asks for the active scene when clicked and captures nothing, so it holds no
        // reference to the scene it was wired in.
        button->signalOnClick().addListener(
            [] { CrossPromoRoute::showRightPanelPromoPopUp(GameScene::activeScene(), nullptr); });
    });
}

}  // namespace

void installSocial() {
    installSocialNetwork();
    installCrossPromo();
    TownSceneComponents& town = TownSceneComponents::current();
    // The town passes a callback because it waits for the pop-up to close; the button below has
    // nobody waiting and passes nullptr.
    town.friendsPopUp = [](CallbackVoid closed) { FarmFriendsRoute::startRoute(std::nullopt, std::move(closed)); };
    town.buttons.emplace_back([](ChooseLevelScene& scene) {
        GGButton* button = scene.farmFriendsButton.get();
        if (!button || !FriendsManager::isFeatureEnabled()) return;
        button->gameObject().setActive(true);
        button->signalOnClick().addListener([] { FarmFriendsRoute::startRoute(std::nullopt, nullptr); });
    });
}

}  // namespace bw
