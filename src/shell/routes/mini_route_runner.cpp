/*
 * Both functions adapt a list of steps to Worker, which runs them in order; the scene is kept as a
 * Ref and looked up again before each step, since it may go away in between.
 */
#include "shell/routes/mini_route_runner.h"

namespace bw::MiniRouteRunner {

void startMiniRoute(GameScene* scene, std::shared_ptr<MiniRouteParams> args, const std::vector<MiniRoute>& list,
                    CallbackVoid callback) {
    // One object is shared by all steps; a caller that passes its own can read the flags
    // afterwards.
    if (!args) args = std::make_shared<MiniRouteParams>();
    Worker<MiniRoute>::run(
        list,
        [scene = engine::Ref<GameScene>(scene), args](const MiniRoute& route, CallbackVoid next) {
            route(scene.get(), *args, std::move(next));
        },
        std::move(callback));
}

void startRoutes(GameScene* scene, const std::vector<Route>& list, CallbackVoid callback) {
    Worker<Route>::run(
        list,
        [scene = engine::Ref<GameScene>(scene)](const Route& route, CallbackVoid next) {
            route(scene.get(), std::move(next));
        },
        std::move(callback));
}

}  // namespace bw::MiniRouteRunner
