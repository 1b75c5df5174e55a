/*
 * Fills the callable slots of the start-up, the log-in, the manager loading and the town with
 * functions of the settings area, so that those layers can reach it without including it.
 * Installing stores callables and opens nothing by itself. A slot has to be filled before its
 * layer comes to use it.
 */
#include "app/composition/settings_install.h"

#include "services/native/native_plugins.h"
#include "session/auth/log_in_services.h"
#include "settings/settings_links.h"
#include "settings/settings_route.h"
#include "settings/terms_of_service_route.h"
#include "settings/update_game_route.h"
#include "settings/zendesk_help.h"
#include "shell/entry/start_up_services.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/widgets/gg_button.h"
#include "social/profile/edit_profile_pop_up.h"
#include "social/prompts/like_mini_route.h"
#include "social/prompts/rate_game_pop_up.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {
namespace {

void installLinks() {
    SettingsLinks& links = SettingsLinks::current();
    // The plug-ins are looked up at each call and not captured, so the link follows whatever
    // current() returns at that moment.
    links.openUrl = [](const std::string& url) { NativePlugins::current().packages.openUrl(url); };
    links.openStoreListing = [](const ApplicationPackage& package) {
        NativePlugins::current().packages.openStore(package);
    };
    links.markRated = &RateGamePopUp::markRated;
    links.openGameGroup = &LikeMiniRoute::openGameGroup;
    links.openEditProfile = &EditProfilePopUp::createPopUp;
}

}  // namespace

void installSettings() {
    StartUpServices& startUp = StartUpServices::current();
    startUp.hasTermsConsent = &EnsureTermsOfServiceRoute::hasConsent;
    // Steps are stored under a text key, so the compiler will not notice if this spelling stops
    // matching the one used elsewhere.
    startUp.steps["EnsureTermsOfServiceRoute.showConsentLoadingTask"] =
        &EnsureTermsOfServiceRoute::showConsentLoadingTask;
    ManagerLoadingServices::current().helpDeskLoadingTask = &ZendeskHelp::getLoadingTask;
    LogInServices::current().startUpdateRoute = &UpdateGameRoute::startRoute;
    TownSceneComponents& town = TownSceneComponents::current();
    town.setLaunchStep(TownLaunchStep::UpdateGame, &UpdateGameRoute::miniRoute);
    // Appended, so entries from other installers stay. A scene without a settings button is left
    // alone.
    town.buttons.emplace_back([](ChooseLevelScene& scene) {
        if (GGButton* button = scene.settingsButton.get())
            button->signalOnClick().addListener(&SettingsRoute::startRoute);
    });
    installLinks();
}

}  // namespace bw
