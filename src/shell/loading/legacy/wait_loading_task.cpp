/*
 * Spreads a wait over frames by adding each frame's delta time until the given seconds have
 * passed. The synchronous entry throws because the wait needs a coroutine that can suspend.
 */
#include "shell/loading/legacy/wait_loading_task.h"

#include <stdexcept>

#include "core/ticker/each_second.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"

namespace bw {

namespace {

engine::Routine waitRoutine(float seconds, CallbackPercents percents, CallbackVoid callback) {
    float passed = 0.0f;
    // Zero or negative seconds skip the loop, so the division never sees a zero and 100 is
    // reported at once. With 2 seconds, 0.5 passed reports 25.
    while (passed < seconds) {
        reportPercents(percents, static_cast<std::int32_t>(passed * 100.0f / seconds));
        co_await engine::WaitFrame{};
        passed += engine::Engine::current().time().deltaTime();
    }
    reportPercents(percents, 100);
    callBack(callback);
}

}  // namespace

void WaitLoadingTask::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    EachSecond::startRoutine(waitRoutine(seconds_, std::move(newPercents), std::move(newCallback)));
}

void WaitLoadingTask::startSync() {
    throw std::logic_error("Can't start sync async task");
}

}  // namespace bw
