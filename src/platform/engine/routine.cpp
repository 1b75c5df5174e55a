/*
 * Records in a suspending routine's promise what it waits for, and lets a Task await a routine
 * through the engine's routines(). Of the routine awaiters, only the nested one resumes anything
 * itself: the child's first step. A Routine owns its coroutine frame and destroys it unless the
 * handle was moved out or released.
 */
#include "platform/engine/routine.h"

#include "platform/engine/engine.h"

namespace bw::engine {
namespace detail {

std::int64_t currentFrame() {
    return Engine::current().time().frameCount();
}

double currentScaledTime() {
    return Engine::current().time().time();
}

void FrameAwaiter::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Frame;
    wait.frame = currentFrame();
}

void SecondsAwaiter::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.frame = currentFrame();
    wait.dueTime = currentScaledTime() + seconds_;
}

bool NestedRoutineAwaiter::await_suspend(Routine::Handle handle) {
    Routine::Handle child = child_.handle();
    if (!child) return false;
    // A child that ends within this first step lets the parent go on without suspending. Otherwise
    // child_, kept in the parent's frame, goes on owning the child.
    child.resume();
    if (child.done()) return false;
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Child;
    wait.child = child;
    return true;
}

void NestedRoutineAwaiter::await_resume() const {
    Routine::Handle child = child_.handle();
    if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::TaskAwaiter Routine::operator co_await() && {
    return TaskAwaiter(std::move(*this));
}

bool Routine::TaskAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    auto outcome = Engine::current().routines().startAwaited(
        std::move(routine_), [this, awaiting](std::exception_ptr failure, bool stopped) {
            // Both fields are set before resuming, because resume() runs await_resume() and may
            // destroy this awaiter.
            failure_ = failure;
            stopped_ = stopped;
            awaiting.resume();
        });
    // A routine that ended during the start gives its outcome here, and returning false continues
    // the awaiting coroutine at once.
    if (outcome.finished) {
        failure_ = outcome.failure;
        stopped_ = outcome.stopped;
    }
    return !outcome.finished;
}

void Routine::TaskAwaiter::await_resume() const {
    if (stopped_) throw async::OperationCanceled();
    if (failure_) std::rethrow_exception(failure_);
}

}  // namespace bw::engine
