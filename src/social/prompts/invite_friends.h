#pragma once

#include "core/callbacks/callback_types.h"
#include "social/prompts/launch_prompt.h"

namespace bw {

// The town's launch step that asks the player to invite friends when that prompt is due.
class InviteFriends {
public:
    static LaunchPrompt& prompt();
    // Due: sets `inviteFriendsPopUpWasJustShown` and continues when the prompt ends; otherwise continues at
    // once.
    static void miniRouteInvite(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
