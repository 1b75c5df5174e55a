#include "social/prompts/invite_friends.h"

#include <utility>

namespace bw {

LaunchPrompt& InviteFriends::prompt() {
    // Slot: filled when the game is installed.
    static LaunchPrompt invite;
    return invite;
}

void InviteFriends::miniRouteInvite(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    prompt().run(scene, args, &MiniRouteParams::inviteFriendsPopUpWasJustShown, std::move(callback));
}

}  // namespace bw
