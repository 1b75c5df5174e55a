#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"
#include "social/prompts/prompt_run.h"

namespace bw {

class GameScene;

// The town's launch step that asks for a store rating: through the native review when the plug-in requests
// one, else through the rate window, whose button opens the store's review page.
class RateMiniRoute {
public:
    // Due: sets `rateGamePopUpWasJustShown` and continues when the prompt ends; otherwise continues at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // By the player's level and launch count (the run's flags are not read).
    static bool isTimeToShow(const MiniRouteParams& args);
    static bool isRated();
    static void startRateRoute(GameScene* scene, CallbackVoid callback);

private:
    static void startRate(const PromptRunPtr& run);
};

}  // namespace bw
