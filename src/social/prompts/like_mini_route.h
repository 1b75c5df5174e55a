#pragma once

#include <string>

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"
#include "social/prompts/prompt_run.h"

namespace bw {

class GameScene;

// The town's launch step that asks the player, once in the game's life, to like its community page.
class LikeMiniRoute {
public:
    // Due: sets `likePopUpWasJustShown`, records the prompt as shown and continues when it ends; otherwise
    // continues at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    static bool isTimeToShow(const MiniRouteParams& args);
    static void startLikeRoute(GameScene* scene, CallbackVoid callback);
    // The game's community page (the settings' community button opens it too).
    static void openGameGroup();
    // In the social network's app when it can take the page link, else on its web site.
    static void openGroup(const std::string& groupId);

private:
    static void startLike(const PromptRunPtr& run);
};

}  // namespace bw
