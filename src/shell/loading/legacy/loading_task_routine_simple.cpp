/*
 * Takes the work of a routine task from a function object, so a small task needs no class of its
 * own.
 */
#include "shell/loading/legacy/loading_task_routine_simple.h"

namespace bw {

namespace {

engine::Routine waitOneFrame() {
    co_await engine::WaitFrame{};
}

}  // namespace

LoadingTaskRoutineSimple::LoadingTaskRoutineSimple(PercentsRoutine routine, engine::Component* host)
    : LoadingTaskRoutine(host), routine_(std::move(routine)) {}

LoadingTaskPtr LoadingTaskRoutineSimple::create(SimpleRoutine routine) {
    return std::make_shared<LoadingTaskRoutineSimple>(
        [routine = std::move(routine)](CallbackPercents) { return routine(); }, nullptr);
}

LoadingTaskPtr LoadingTaskRoutineSimple::createSkipFrame() {
    return create(waitOneFrame);
}

engine::Routine LoadingTaskRoutineSimple::taskRoutine(CallbackPercents percents) {
    // The function object stays in the task, which the base's run keeps alive, so a lambda's
    // captures remain valid while its routine waits.
    return routine_(std::move(percents));
}

}  // namespace bw
