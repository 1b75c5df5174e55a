#pragma once

#include "platform/async/task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <string>

namespace bw::async {

// Receives failures of tasks that nobody awaits. The engine installs one that writes them to its log;
// without one they go to standard error. Cancellations are not failures and are not reported.
using UnhandledFailureHandler = std::function<void(std::exception_ptr)>;

// Installs `handler` (empty restores the default); answers the previous one.
UnhandledFailureHandler setUnhandledFailureHandler(UnhandledFailureHandler handler);
void reportUnhandledFailure(std::exception_ptr error);

// The what() text of a stored exception, or a fixed text for exceptions of other types.
std::string describeException(const std::exception_ptr& error);

namespace detail {

// A coroutine nobody owns or awaits: it runs to its end and frees itself.
struct DetachedTask {
    struct promise_type {
        DetachedTask get_return_object() const noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { reportUnhandledFailure(std::current_exception()); }
    };
};

template <typename T>
DetachedTask observe(Task<T> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
    }
}

}  // namespace detail

// Lets `task` run without an awaiter; its failure, if any, is reported to the unhandled-failure handler.
template <typename T>
void fireAndForget(Task<T> task) {
    if (task.isValid()) detail::observe(std::move(task));
}

}  // namespace bw::async
