#pragma once

#include "core/callbacks/callback_types.h"
#include "social/prompts/launch_prompt.h"

namespace bw {

// The town's launch step that asks the player to like the game's community page when that prompt is due.
class LikeMiniRoute {
public:
    static LaunchPrompt& prompt();
    // Due: sets `likePopUpWasJustShown`, records the prompt as shown and continues when it ends; otherwise
    // continues at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
