#pragma once

#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"

namespace bw {

class GameScene;
struct MiniRouteParams;

// A step of screen flow: may show something (usually a pop-up), then calls its continuation. The scene is
// none when it has gone meanwhile.
using Route = std::function<void(GameScene* scene, CallbackVoid next)>;
// A route that also sees the flags shared by the steps of one run.
using MiniRoute = std::function<void(GameScene* scene, MiniRouteParams& args, CallbackVoid next)>;

}  // namespace bw
