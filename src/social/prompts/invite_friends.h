#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "shell/popups/message_pop_up.h"
#include "shell/routes/mini_route_params.h"
#include "social/prompts/prompt_run.h"

namespace bw {

class GameScene;

// What the invite prompt remembers and its message window "InviteForCoinsPopUp".
class InviteFriendsPopUp {
public:
    static constexpr std::string_view kShownKey = "invite.shown";
    static constexpr std::string_view kInvitedKey = "invite.invited";
    static constexpr const char* kDesign = "InviteForCoinsPopUp";

    // A launch count of 0 is stored as 1, so that 0 keeps meaning never shown.
    static void markShown(std::int32_t launch);
    static std::int32_t getLastShownLaunch();
    static void markInvited();
    static bool isInvited();

    // Records the showing, then opens the window; the price is not shown.
    static void create(GameScene* parent, std::int32_t inviteFriendCoinsPrice, CallbackVoid callback,
                       CallbackVoid onClose);
};

// The share sheet.
namespace NativeShare {
// A plain-text share of the text, a line break and the link.
void invite(const std::string& text, const std::string& url);
}  // namespace NativeShare

// The town's launch step that asks the player to invite friends, and the invite share itself.
class InviteFriends {
public:
    // Due: sets `inviteFriendsPopUpWasJustShown` and continues when the prompt ends; otherwise continues at
    // once.
    static void miniRouteInvite(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    static bool isTimeToShow(const MiniRouteParams& args);
    static void startRoute(GameScene* scene, CallbackVoid callback);
    // Shares the invite message and reports it under the placement ("InviteRoute", "FriendsPopUp").
    static void showNativeInviteFriends(const std::string& placement);

private:
    static void onInviteFriendsClick(const PromptRunPtr& run);
};

}  // namespace bw
