#pragma once

#include "core/callbacks/callback_types.h"
#include "social/prompts/launch_prompt.h"

namespace bw {

// The town's launch step that asks for a rating when the rating prompt is due.
class RateMiniRoute {
public:
    static LaunchPrompt& prompt();
    // Due: sets `rateGamePopUpWasJustShown` and continues when the prompt ends; otherwise continues at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
