/*
 * Keeps a time budget for loading in a frame and runs queued callbacks in the next one. The state
 * holds a stopwatch that restarts at most once per frame; isTimeForPause compares it with the
 * budget, and a caller that finds it spent can queue a callback, wait in a routine or await a
 * pause.
 */
#include "shell/loading/legacy/loading_timer.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/async/scheduler.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"

namespace bw {

namespace {

// The timer's state in the current engine; its object also hosts the next-frame routine.
class LoadingTimerState final : public engine::Component {
public:
    std::int64_t stopwatchStartMs = 0;
    // -1 stands for no frame yet, so the first resetTime starts the stopwatch.
    std::int64_t restartFrame = -1;
    std::vector<CallbackVoid> nextFrameCallbacks;
    // Set while a routine waits to run the queue, so that one routine serves the callbacks added
    // meanwhile.
    bool isNextFramePlanned = false;
};

// Made on first use in the current engine, on an object that survives scene changes; a new engine gets a new one.
LoadingTimerState& state() {
    // The instance.
    static engine::Ref<LoadingTimerState> current;
    if (LoadingTimerState* alive = current.get()) return *alive;
    engine::GameObject* object = engine::GameObject::create("[LoadingTimer]");
    object->dontDestroyOnLoad();
    LoadingTimerState* created = object->addComponent<LoadingTimerState>();
    current = created;
    return *created;
}

std::int64_t steadyNowMs() {
    return engine::Engine::current().deviceClock().steadyMs();
}

std::int64_t elapsedMs() {
    return steadyNowMs() - state().stopwatchStartMs;
}

void checkPause() {
#if BW_DEV_BUILD
    const std::int64_t elapsed = elapsedMs();
    if (elapsed > 5 * LoadingTimer::MAX_MILLISECONDS_FOR_LOADING) {
        engine::Log::warning(fmt::format("[LoadingTimer] Loading step taking too long: {}ms", elapsed));
    }
#endif
}

engine::Routine runNextFrameCallbacks() {
    co_await LoadingTimer::getPauseBreak();
    LoadingTimerState& timer = state();
    // The flag and the queue are reset before the callbacks run. One that calls onNextFrame again
    // therefore plans a new routine and does not change the vector being walked.
    timer.isNextFramePlanned = false;
    std::vector<CallbackVoid> callbacks = std::exchange(timer.nextFrameCallbacks, {});
    for (const CallbackVoid& callback : callbacks) engine::callGuarded(callback);
}

}  // namespace

void LoadingTimer::resetTime() {
    LoadingTimerState& timer = state();
    const std::int64_t frame = engine::Engine::current().time().frameCount();
    // Later calls in the same frame leave the stopwatch running, so several lists share one
    // budget.
    if (frame == timer.restartFrame) return;
    timer.restartFrame = frame;
    timer.stopwatchStartMs = steadyNowMs();
}

bool LoadingTimer::isTimeForPause() {
    // The first check in a new frame restarts the stopwatch, so time from earlier frames does not
    // count.
    resetTime();
    return elapsedMs() >= MAX_MILLISECONDS_FOR_LOADING;
}

void LoadingTimer::onNextFrame(CallbackVoid callback) {
    if (!callback) return;
    LoadingTimerState& timer = state();
    timer.nextFrameCallbacks.push_back(std::move(callback));
    if (timer.isNextFramePlanned) return;
    timer.isNextFramePlanned = true;
    timer.startRoutine(runNextFrameCallbacks());
}

engine::Routine LoadingTimer::getPauseBreak() {
    // Has to come before the wait, because resetTime in the next frame wipes the time being
    // checked.
    checkPause();
    co_await engine::WaitFrame{};
    resetTime();
}

async::Task<> LoadingTimer::makeAPause() {
    // Completes without suspending while budget is left, so a loop can await this after every
    // small step without losing a frame each time.
    if (!isTimeForPause()) co_return;
    checkPause();
    co_await async::nextFrame();
    resetTime();
}

}  // namespace bw
