/*
 * Wires the buttons of the settings window and shows the social login state. The info, profile and
 * language buttons only raise signals, and SettingsRoute decides what opens; the others act here,
 * with how-to-play doing both. Log-in and log-out are asynchronous and both finish in
 * socialAnswered, which reads the login state again instead of deriving it from the result. The
 * window may be closed before an answer arrives, so the callbacks carry a Ref and check it before
 * use.
 */
#include "settings/settings_pop_up.h"

#include "config/game_config.h"
#include "core/translation/translation.h"
#include "platform/engine/log.h"
#include "screens/economy/achievements/screens/achievement_pop_ups.h"
#include "session/social/fb_login_manager.h"
#include "session/social/social_login_route.h"
#include "session/social/social_route_services.h"
#include "settings/how_to_play_pop_up.h"
#include "settings/pop_up_wiring.h"
#include "settings/reset_progress_route.h"
#include "settings/settings_links.h"
#include "settings/settings_route.h"
#include "settings/zendesk_help.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

std::string_view stateName(FacebookLayout layout) {
    switch (layout) {
        case FacebookLayout::WithFacebook:
            return "WithFacebook";
        case FacebookLayout::WithFacebookConnected:
            // The escape keeps the look-alike letter visible; retyped as a Latin C, the name would
            // no longer match the bytes of the layout's state.
            return "WithFacebook\u0421onnected";
        case FacebookLayout::NoFacebook:
            // Leaves the switch for the shared return, which also covers a value outside the enum.
            break;
    }
    return "NoFacebook";
}

void SettingsPopUp::createPopUp(GameScene* parent, Callback<SettingsPopUp> callback) {
    openAndInit<SettingsPopUp>(parent, std::move(callback));
}

void SettingsPopUp::forward(const engine::Ref<GGButton>& button, SignalVoid& signal) {
    if (GGButton* target = button.get()) {
        // `signal` is a reference to a member of this window, so it is valid only while the window
        // exists; self is checked before it is touched.
        target->signalOnClick().addListener([self = engine::Ref<SettingsPopUp>(this), &signal] {
            if (self) signal.invoke();
        });
    }
}

void SettingsPopUp::init() {
    setTitle(Translation::_("Settings"));
    refreshSocialButton();
    bindClick(supportButton, *this, &SettingsPopUp::onSupportClick);
    forward(editProfileButton, signalEditButtonClick);
    bindClick(resetProgressButton, *this, &SettingsPopUp::onResetProgressClick);
    forward(languageButton, signalLanguageButtonClick);
    bindClick(rateUsButton, *this, &SettingsPopUp::onRateUsClick);
    bindClick(socialLogInButton, *this, &SettingsPopUp::onSocialLogInClick);
    bindClick(socialLogOutButton, *this, &SettingsPopUp::onSocialLogOutClick);
    forward(infoButton, signalInfoButtonClick);
    bindClick(achievementButton, *this, &SettingsPopUp::onAchievementClick);
    bindClick(redditButton, *this, &SettingsPopUp::onRedditClick);
    bindClick(discordButton, *this, &SettingsPopUp::onDiscordClick);
    bindClick(facebookGroupButton, *this, &SettingsPopUp::onFacebookGroupClick);
    bindClick(howToPlayButton, *this, &SettingsPopUp::onHowToPlayClick);
}

FacebookLayout SettingsPopUp::currentFacebookLayout() {
    const ISocialCredentials* credentials = SocialRouteServices::current().credentials;
    // The login is tested first, so a logged-in player gets the connected layout even where
    // isFacebookAllowed() is false. Absent credentials count as not logged in.
    if (credentials && credentials->isLoggedIn()) return FacebookLayout::WithFacebookConnected;
    return FBLoginManager::Instance().isFacebookAllowed() ? FacebookLayout::WithFacebook : FacebookLayout::NoFacebook;
}

void SettingsPopUp::refreshSocialButton() {
    if (StateLayout* layout = facebookMode.get()) layout->setState(currentFacebookLayout());
}

void SettingsPopUp::onSupportClick() {
    ZendeskHelp::open();
}

void SettingsPopUp::onResetProgressClick() {
    // No callback is needed when the route ends, since settings stays as it is; the route checks
    // for an empty one.
    ResetProgressRoute::startResetProgressRoute(GameScene::activeScene(), nullptr);
}

void SettingsPopUp::onRateUsClick() {
    const SettingsLinks& links = SettingsLinks::current();
    // The press itself is recorded as a rating, before the store opens; what the player does there
    // is not known here.
    links.rated();
    links.storeListing(GameConfig::PackageId());
}

void SettingsPopUp::socialAnswered(const engine::Ref<SettingsPopUp>& self, std::string_view what, bool result) {
    // Only this refresh needs the window. The coins button and the log line are handled even when
    // the player has closed it.
    if (SettingsPopUp* alive = self.get()) alive->refreshSocialButton();
    FBLoginManager::Instance().refreshFbLoginCoinsButton();
    engine::Log::log(std::string(what) + (result ? "True" : "False"));
}

void SettingsPopUp::onSocialLogInClick() {
    SocialLoginRoute::logIn(LogInProvider::Any, [self = engine::Ref<SettingsPopUp>(this)](bool result) {
        socialAnswered(self, "Log in result=", result);
    });
}

// Static, with the Ref taken by value, so the coroutine frame owns its copy. A member coroutine or
// a reference parameter could be left pointing at a destroyed window or argument after the wait.
async::Task<> SettingsPopUp::logOutThenRefresh(engine::Ref<SettingsPopUp> self) {
    auto loggingOut = SocialLoginRoute::logOut();
    const bool result = co_await loggingOut;
    socialAnswered(self, "Log out result=", result);
}

void SettingsPopUp::onSocialLogOutClick() {
    logOutThenRefresh(engine::Ref<SettingsPopUp>(this)).forget();
}

void SettingsPopUp::onAchievementClick() {
    AchievementRoute::showPopUp(GameScene::activeScene(), nullptr);
}

void SettingsPopUp::onRedditClick() {
    SettingsLinks::current().url(GameConfig::RedditLink());
}

void SettingsPopUp::onDiscordClick() {
    SettingsLinks::current().url(GameConfig::DiscordLink());
}

void SettingsPopUp::onFacebookGroupClick() {
    SettingsLinks::current().gameGroup();
}

void SettingsPopUp::onHowToPlayClick() {
    // The window is opened here with startRoute as the way back to settings; the signal raised
    // afterwards only tells the route to hide this window.
    HowToPlayPopUp::create(GameScene::activeScene(), &SettingsRoute::startRoute, HowToPlayLayout::Normal, nullptr);
    singalHowToPlayButtonClick.invoke();
}

}  // namespace bw
