#pragma once

#include <functional>

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// A prompt of the town's launch (rating, like, invite): whether it is due for the run's flags, and its run,
// which calls its continuation once the player is done with it. Both are filled where the prompt is built; a
// prompt without them is never due.
struct LaunchPrompt {
    std::function<bool(const MiniRouteParams& args)> isDue;
    std::function<void(GameScene* scene, CallbackVoid done)> start;

    bool due(const MiniRouteParams& args) const { return isDue && start && isDue(args); }
    // When due: sets the run's `shown` flag, runs the prompt and continues once when it ends; otherwise
    // continues at once.
    void run(GameScene* scene, MiniRouteParams& args, bool MiniRouteParams::*shown, CallbackVoid next) const;
};

}  // namespace bw
