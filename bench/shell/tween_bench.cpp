/*
 * Times whole engine frames for tween managers under two loads: one manager moving many nodes, and
 * many managers that were given no action. Both set up their objects, run one untimed frame and
 * then time identical frames, so work done only in the first frame stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One manager moving `nodes` nodes back and forth with eased moves, repeated forever: the cost of one frame.
void BM_FrameOfRunningMoves(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Engine engine;
    auto* manager = engine::GameObject::create("tween")->addComponent<UTweenManager>();
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        auto* node = engine::GameObject::create("node")->addComponent<UTweenable>();
        // Only the outward move is eased, as then() is called on the eased action. A cycle lasts
        // 0.5 + 0.5 = 1 second, or 60 frames, and ends at the origin, so the load does not run out
        // however many iterations are timed.
        manager->runAction(node,
                           UTweenAction::RepeatForever(
                               UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::MoveTo(0.5f, {100.0f, 0.0f}))
                                   ->then(UTweenAction::MoveTo(0.5f, {0.0f, 0.0f}))));
    }
    engine.runFrame(kFrame);
    for (auto _ : state) engine.runFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_FrameOfRunningMoves)->Arg(100)->Arg(1000);

// Many managers with nothing to run, as on a screen at rest.
void BM_FrameOfIdleManagers(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Engine engine;
    const int managers = static_cast<int>(state.range(0));
    for (int i = 0; i < managers; ++i) engine::GameObject::create("tween")->addComponent<UTweenManager>();
    engine.runFrame(kFrame);
    for (auto _ : state) engine.runFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * managers);
}
BENCHMARK(BM_FrameOfIdleManagers)->Arg(1000);

}  // namespace
}  // namespace bw
