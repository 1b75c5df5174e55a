#include "social/prompts/rate_mini_route.h"

#include <utility>

namespace bw {

LaunchPrompt& RateMiniRoute::prompt() {
    // Slot: filled when the game is installed.
    static LaunchPrompt rating;
    return rating;
}

void RateMiniRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    prompt().run(scene, args, &MiniRouteParams::rateGamePopUpWasJustShown, std::move(callback));
}

}  // namespace bw
