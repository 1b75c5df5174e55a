/*
 * Runs a launch prompt and guards its continuation: the shared holder is emptied before the call,
 * so a prompt that signals done twice continues the launch once.
 */
#include "social/prompts/launch_prompt.h"

#include <memory>
#include <utility>

namespace bw {

void LaunchPrompt::run(GameScene* scene, MiniRouteParams& args, bool MiniRouteParams::*shown, CallbackVoid next) const {
    if (!due(args)) {
        if (next) next();
        return;
    }
    args.*shown = true;
    auto pending = std::make_shared<CallbackVoid>(std::move(next));
    start(scene, [pending] {
        if (CallbackVoid continuation = std::exchange(*pending, nullptr)) continuation();
    });
}

}  // namespace bw
