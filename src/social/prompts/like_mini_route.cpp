#include "social/prompts/like_mini_route.h"

#include <utility>

#include "core/storage/key_value.h"

namespace bw {

LaunchPrompt& LikeMiniRoute::prompt() {
    // Slot: filled when the game is installed.
    static LaunchPrompt like;
    return like;
}

void LikeMiniRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    if (prompt().due(args)) KeyValue::writeInt(kShownKey, 1);
    prompt().run(scene, args, &MiniRouteParams::likePopUpWasJustShown, std::move(callback));
}

}  // namespace bw
