#pragma once

#include "platform/async/operation_canceled.h"
#include "platform/async/task.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace bw::engine {

// What a routine may wait for, besides a bw::async::Task and another Routine.
struct WaitFrame {};
struct WaitSeconds {
    double seconds = 0.0;  // of scaled game time
};

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

class Routine;

namespace detail {

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Task, Child };
    Kind kind = Kind::None;
    std::int64_t frame = 0;         // the frame in which the routine suspended
    double dueTime = 0.0;           // Seconds: scaled time at which it may go on
    std::function<bool()> isReady;  // Task
    std::coroutine_handle<> child;  // Child: the nested routine (a Routine::Handle) that runs in its place
};

std::int64_t currentFrame();
double currentScaledTime();

}  // namespace detail

// A frame-stepped coroutine hosted by a component (Component::startRoutine). Its first step runs when it is
// started; every later step runs in the routine phase of the frame loop:
//   co_await WaitFrame{};        the next frame
//   co_await WaitSeconds{s};     the first frame in which s seconds of scaled time have passed (at least one)
//   co_await task;               the first frame in which the bw::async::Task has completed (its value or
//                                failure comes back)
//   co_await otherRoutine();     the nested routine runs in place, starting at once; its failure comes back
// A routine ends when its body returns, when it fails (the failure is logged), or when it is stopped: by
// stopRoutine, or when its host component is destroyed or its object deactivated. A stopped routine's frame is
// destroyed and never resumed.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool isValid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaited inside a bw::async::Task: runs on the engine (hosted by no component) and completes when the
    // routine ends; a routine stopped before its end (engine shutdown) throws OperationCanceled.
    class TaskAwaiter;
    TaskAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {

class FrameAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

class SecondsAwaiter {
public:
    explicit SecondsAwaiter(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

template <typename T>
class TaskInRoutineAwaiter {
public:
    explicit TaskInRoutineAwaiter(async::Task<T> task) : task_(std::move(task)) {}
    bool await_ready() const { return task_.isCompleted(); }
    void await_suspend(Routine::Handle handle);
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            task_.result();
        } else {
            return task_.result();
        }
    }

private:
    async::Task<T> task_;
};

class NestedRoutineAwaiter {
public:
    explicit NestedRoutineAwaiter(Routine child) : child_(std::move(child)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const;

private:
    Routine child_;
};

}  // namespace detail

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    detail::FrameAwaiter await_transform(WaitFrame) const { return {}; }
    detail::SecondsAwaiter await_transform(WaitSeconds wait) const { return detail::SecondsAwaiter(wait.seconds); }
    template <typename T>
    detail::TaskInRoutineAwaiter<T> await_transform(async::Task<T> task) const {
        return detail::TaskInRoutineAwaiter<T>(std::move(task));
    }
    detail::NestedRoutineAwaiter await_transform(Routine&& child) const {
        return detail::NestedRoutineAwaiter(std::move(child));
    }

    detail::RoutineWait wait;
    std::exception_ptr failure;
};

class Routine::TaskAwaiter {
public:
    explicit TaskAwaiter(Routine routine) : routine_(std::move(routine)) {}
    bool await_ready() const noexcept { return !routine_.isValid(); }
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

private:
    Routine routine_;
    std::exception_ptr failure_;
    bool stopped_ = false;
};

template <typename T>
void detail::TaskInRoutineAwaiter<T>::await_suspend(Routine::Handle handle) {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Task;
    wait.frame = currentFrame();
    wait.isReady = [this] { return task_.isCompleted(); };
}

}  // namespace bw::engine
