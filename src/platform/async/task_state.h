#pragma once

#include "platform/async/operation_canceled.h"

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace bw::async {

class Scheduler;

namespace detail {

// A coroutine waiting for a task. An awaiter suspended on the main thread is handed back to that thread's
// scheduler when the task completes on another thread (when the scheduler still exists), else it resumes
// inline on the completing thread.
struct Continuation {
    std::coroutine_handle<> handle;
    std::uint64_t mainSchedulerId = 0;
};

// Captures the current scheduler when called on its main thread.
Continuation makeContinuation(std::coroutine_handle<> handle);
// The scheduler to hand the continuation to, or none when it may run on the calling thread.
Scheduler* schedulerToResumeOn(const Continuation& continuation);
// Resumes inline or hands the continuation to its scheduler.
void resume(const Continuation& continuation);
// Resumes all but the last inline-resumable continuation, which is returned for symmetric transfer.
std::coroutine_handle<> resumeAllButTransferOne(std::vector<Continuation>& continuations);

bool isCancellation(const std::exception_ptr& error);

// Shared state of a task: completion flag, outcome and the awaiters to resume.
class TaskStateBase {
public:
    bool isCompleted() const { return completed_.load(std::memory_order_acquire); }
    bool isFaulted() const { return isCompleted() && error_ != nullptr; }
    bool isCanceled() const { return isCompleted() && canceled_; }
    std::exception_ptr exception() const { return isCompleted() ? error_ : nullptr; }

    // Registers an awaiter; false when the task has completed meanwhile (the awaiter continues at once).
    bool addContinuation(Continuation continuation) {
        std::lock_guard lock(mutex_);
        if (completed_.load(std::memory_order_relaxed)) return false;
        continuations_.push_back(continuation);
        return true;
    }

    void rethrowIfFaulted() const {
        if (!isCompleted()) throw std::logic_error("The task has not completed yet.");
        if (error_) std::rethrow_exception(error_);
    }

protected:
    // Runs `store` and marks the task completed when it was not; answers the awaiters to resume.
    template <typename Store>
    std::optional<std::vector<Continuation>> complete(std::exception_ptr error, Store&& store) {
        std::vector<Continuation> taken;
        {
            std::lock_guard lock(mutex_);
            if (completed_.load(std::memory_order_relaxed)) return std::nullopt;
            if (error) {
                error_ = error;
                canceled_ = isCancellation(error);
            } else {
                store();
            }
            taken.swap(continuations_);
            completed_.store(true, std::memory_order_release);
        }
        return taken;
    }

private:
    std::mutex mutex_;
    std::atomic<bool> completed_{false};
    std::exception_ptr error_;
    bool canceled_ = false;
    std::vector<Continuation> continuations_;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    std::optional<std::vector<Continuation>> completeWithValue(T value) {
        return complete(nullptr, [&] { value_.emplace(std::move(value)); });
    }
    std::optional<std::vector<Continuation>> completeWithError(std::exception_ptr error) {
        return complete(error, [] {});
    }
    const T& value() const {
        rethrowIfFaulted();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    std::optional<std::vector<Continuation>> completeWithValue() {
        return complete(nullptr, [] {});
    }
    std::optional<std::vector<Continuation>> completeWithError(std::exception_ptr error) {
        return complete(error, [] {});
    }
    void value() const { rethrowIfFaulted(); }
};

// Complete the state from outside a coroutine and resume its awaiters; false when it had completed before.
template <typename T, typename... Value>
bool succeedAndResume(TaskState<T>& state, Value&&... value) {
    auto continuations = state.completeWithValue(std::forward<Value>(value)...);
    if (!continuations) return false;
    for (auto& continuation : *continuations) resume(continuation);
    return true;
}

template <typename T>
bool failAndResume(TaskState<T>& state, std::exception_ptr error) {
    auto continuations = state.completeWithError(error);
    if (!continuations) return false;
    for (auto& continuation : *continuations) resume(continuation);
    return true;
}

}  // namespace detail
}  // namespace bw::async
