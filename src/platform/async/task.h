#pragma once

#include "platform/async/task_state.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace bw::async {

template <typename T = void>
class Task;

template <typename T>
void fireAndForget(Task<T> task);

namespace detail {

template <typename T>
class TaskPromise;

// At the end of a task's body: complete the shared state, free the frame, and continue one awaiter by
// symmetric transfer (the others are resumed first, or handed to their scheduler).
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        auto continuations = handle.promise().finish();
        handle.destroy();
        if (!continuations) return std::noop_coroutine();
        return resumeAllButTransferOne(*continuations);
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }
    const std::shared_ptr<TaskState<T>>& state() const { return state_; }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
    std::exception_ptr error_;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    std::optional<std::vector<Continuation>> finish() {
        if (this->error_) return this->state_->completeWithError(this->error_);
        return this->state_->completeWithValue(std::move(*value_));
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    void return_void() noexcept {}
    std::optional<std::vector<Continuation>> finish() {
        if (error_) return state_->completeWithError(error_);
        return state_->completeWithValue();
    }
};

template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return state_->isCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) { return state_->addContinuation(makeContinuation(handle)); }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            state_->value();
        } else {
            return state_->value();
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

template <typename T>
class CompletionSource;

// An awaitable operation that starts at once when called (a hot task). Copies share one state, so several
// awaiters may wait for the same task; an awaiter of a completed task continues without suspending. A failure
// is stored and rethrown to every awaiter; a cancellation is a failure with OperationCanceled.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;

    static Task fromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->completeWithError(error);
        return Task(std::move(state));
    }
    static Task canceled() { return fromException(std::make_exception_ptr(OperationCanceled())); }
    template <typename U = T>
    requires(!std::is_void_v<T>) static Task fromResult(U&& value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->completeWithValue(std::forward<U>(value));
        return Task(std::move(state));
    }
    static Task completed() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->completeWithValue();
        return Task(std::move(state));
    }

    // False only for a default-constructed task.
    bool isValid() const { return state_ != nullptr; }
    bool isCompleted() const { return state_ && state_->isCompleted(); }
    bool isFaulted() const { return state_ && state_->isFaulted(); }
    bool isCanceled() const { return state_ && state_->isCanceled(); }
    std::exception_ptr exception() const { return state_ ? state_->exception() : nullptr; }

    // The outcome of a completed task: the value, or the stored failure rethrown.
    // Throws std::logic_error while the task is still running.
    decltype(auto) result() const {
        if (!state_) throw std::logic_error("The task is empty.");
        return state_->value();
    }

    // Lets the task run on; a failure goes to the unhandled-failure handler.
    void forget() const { fireAndForget(*this); }

    detail::TaskAwaiter<T> operator co_await() const {
        if (!state_) throw std::logic_error("Awaiting an empty task.");
        return detail::TaskAwaiter<T>(state_);
    }

private:
    template <typename>
    friend class detail::TaskPromise;
    template <typename>
    friend class CompletionSource;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state_);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(state_);
}

}  // namespace detail
}  // namespace bw::async

#include "platform/async/fire_and_forget.h"
