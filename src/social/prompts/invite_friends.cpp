/*
 * Runs the launch's invite prompt and the invite share. miniRouteInvite asks PromptDueTests,
 * startRoute makes a PromptRun and opens the window, and the button leads through
 * onInviteFriendsClick to the share sheet. The click and the close hold the same run, through
 * which the launch goes on. What the prompt remembers is kept in KeyValue.
 */
#include "social/prompts/invite_friends.h"

#include <algorithm>
#include <utility>

#include "config/game_config.h"
#include "core/storage/key_value.h"
#include "core/translation/translation.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/native_plugins.h"
#include "social/prompts/prompt_due_tests.h"

namespace bw {

void InviteFriendsPopUp::markShown(std::int32_t launch) {
    // 0 and negative counts become 1, while 5 stays 5.
    KeyValue::writeInt(kShownKey, std::max(launch, 1));
}

std::int32_t InviteFriendsPopUp::getLastShownLaunch() {
    return KeyValue::readInt(kShownKey, 0);
}

void InviteFriendsPopUp::markInvited() {
    KeyValue::writeBool(kInvitedKey, true);
}

bool InviteFriendsPopUp::isInvited() {
    return KeyValue::readBool(kInvitedKey);
}

void InviteFriendsPopUp::create(GameScene* parent, std::int32_t /*inviteFriendCoinsPrice*/, CallbackVoid callback,
                                CallbackVoid onClose) {
    // Written before the window is created, so the showing counts however the player leaves the
    // window.
    markShown(PromptDueTests::playerLaunch());
    MessagePopUp::Params params;
    params.title = Translation::_("Invite friends");
    params.message = Translation::_("Invite friends to play together.");
    params.onButtonClick = std::move(callback);
    params.onClose = std::move(onClose);
    MessagePopUp::createPopUp(parent, kDesign, std::move(params));
}

void NativeShare::invite(const std::string& text, const std::string& url) {
    NativePlugins::current().device.showShareSheet(text + "\n" + url);
}

void InviteFriends::miniRouteInvite(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    if (!isTimeToShow(args)) {
        if (callback) callback();
        return;
    }
    // Set before the route starts, so whatever runs after the prompt already sees the flag.
    args.inviteFriendsPopUpWasJustShown = true;
    startRoute(scene, std::move(callback));
}

bool InviteFriends::isTimeToShow(const MiniRouteParams& args) {
    return PromptDueTests::isInviteDue(args, PromptDueTests::playerLevel(), PromptDueTests::playerLaunch());
}

void InviteFriends::startRoute(GameScene* scene, CallbackVoid callback) {
    const PromptRunPtr run = PromptRun::make(scene, std::move(callback));
    AnalyticsManager::logInviteFriendsAction(AnalyticsManager::InviteReferrer::Invite_Friends_Popup,
                                             AnalyticsManager::InviteType::Invite_Promt_Opened);
    // The 0 is the price, which create ignores.
    InviteFriendsPopUp::create(
        run->scene(), 0, [run] { onInviteFriendsClick(run); }, PromptRun::ender(run));
}

void InviteFriends::onInviteFriendsClick(const PromptRunPtr& run) {
    AnalyticsManager::logInviteFriendsAction(AnalyticsManager::InviteReferrer::Invite_Friends_Popup,
                                             AnalyticsManager::InviteType::Invite_Clicked);
    // The share sheet is asked for first and the run ends right after the call; no result of the
    // share is looked at.
    showNativeInviteFriends("InviteRoute");
    run->end();
}

void InviteFriends::showNativeInviteFriends(const std::string& placement) {
    // The adjoining literals form one string, which is the translation key, so a changed word or
    // space needs a changed translation entry.
    NativeShare::invite(Translation::_("Hi, I found an entertaining game. Also, there is a mansion, which you need to "
                                       "rebuild! Oh, and you can play with your pets inside the house!"),
                        GameConfig::InviteUrl());
    AnalyticsManager::logSocialInvite(placement);
}

}  // namespace bw
