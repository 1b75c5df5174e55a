/*
 * Turns a routine into a legacy task: start wraps the work in run and picks what drives it. A
 * derived class supplies only taskRoutine, as run does the final report and the callback.
 */
#include "shell/loading/legacy/loading_task_routine.h"

#include <stdexcept>

#include "core/ticker/each_second.h"

namespace bw {

LoadingTaskRoutine::LoadingTaskRoutine(engine::Component* host) : host_(host) {}

void LoadingTaskRoutine::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    // run owns the task through this shared pointer, so members used by taskRoutine stay valid
    // while it is suspended. The task itself must be held by a shared_ptr.
    engine::Routine routine = run(shared_from_this(), std::move(newPercents), std::move(newCallback));
    if (engine::Component* host = host_.get()) {
        host->startRoutine(std::move(routine));
    } else {
        EachSecond::startRoutine(std::move(routine));
    }
}

void LoadingTaskRoutine::startSync() {
    throw std::logic_error("You can't start async task in sync mode");
}

engine::Routine LoadingTaskRoutine::taskRoutine(CallbackPercents /*percents*/) {
    co_await engine::WaitFrame{};
}

engine::Routine LoadingTaskRoutine::run(std::shared_ptr<LoadingTaskRoutine> self, CallbackPercents percents,
                                        CallbackVoid callback) {
    // Passes a copy of percents, which is needed again for the final 100.
    engine::Routine work = self->taskRoutine(percents);
    co_await std::move(work);
    reportPercents(percents, 100);
    callBack(callback);
}

}  // namespace bw
