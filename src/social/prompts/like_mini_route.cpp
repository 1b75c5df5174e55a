#include "social/prompts/like_mini_route.h"

#include <utility>

#include "social/prompts/rate_game_pop_up.h"

namespace bw {

LaunchPrompt& LikeMiniRoute::prompt() {
    // Slot: filled when the game is installed.
    static LaunchPrompt like;
    return like;
}

void LikeMiniRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    if (prompt().due(args)) LikeGamePopUp::markShown();
    prompt().run(scene, args, &MiniRouteParams::likePopUpWasJustShown, std::move(callback));
}

}  // namespace bw
