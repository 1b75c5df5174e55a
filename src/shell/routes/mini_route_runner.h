#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/time/server_time_check.h"
#include "platform/engine/ref.h"
#include "shell/routes/mini_route_params.h"
#include "shell/routes/route.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace MiniRouteRunner {

// Runs a list of steps one after another while the in-game routes of the active scene are held, so that no
// other planned route interrupts the chain. Each step gets a one-shot continuation (a second call is
// ignored) that starts the next step; a step that calls it at once makes the next step run within the same
// call. The chain stops, dropping the rest, when server time is not valid before a step. At the end the
// routes hold ends (200 ms later) and `callback` runs.
template <typename T>
class Worker {
public:
    using Processor = std::function<void(const T& item, CallbackVoid singleCallback)>;

    static void run(const std::vector<T>& list, Processor fn, CallbackVoid callback) {
        auto run = std::make_shared<Run>();
        run->scene = GameScene::activeScene();
        if (GameScene* scene = run->scene.get()) scene->blockInGameRoutes();
        run->callback = std::move(callback);
        run->queue.assign(list.begin(), list.end());
        run->fn = std::move(fn);
        next(run);
    }

private:
    struct Run {
        engine::Ref<GameScene> scene;
        CallbackVoid callback;
        std::deque<T> queue;
        Processor fn;
    };

    static void next(const std::shared_ptr<Run>& run) {
        if (run->queue.empty()) {
            finish(*run);
            return;
        }
        T item = std::move(run->queue.front());
        run->queue.pop_front();
        if (!isServerTimeValid()) {
            finish(*run);
            return;
        }
        CallbackVoid continuation = [run, called = std::make_shared<bool>(false)] {
            if (*called) return;
            *called = true;
            next(run);
        };
        run->fn(item, std::move(continuation));
    }

    static void finish(Run& run) {
        if (GameScene* scene = run.scene.get()) scene->unblockInGameRoutes();
        if (run.callback) run.callback();
    }
};

void startMiniRoute(GameScene* scene, std::shared_ptr<MiniRouteParams> args, const std::vector<MiniRoute>& list,
                    CallbackVoid callback);
void startRoutes(GameScene* scene, const std::vector<Route>& list, CallbackVoid callback);

}  // namespace MiniRouteRunner
}  // namespace bw
