#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/callbacks/callback_types.h"
#include "platform/async/cancellation.h"
#include "platform/async/completion_source.h"

namespace bw {

// A one-shot bridge from a completion callback to an awaitable: hand CallCallback to a callback-style
// operation, then await Async(). The first firing completes the task (a firing before the await is
// remembered); later firings change nothing. A cancellation of the token cancels the task.
template <typename T = void>
class AwaitableCallback {
public:
    explicit AwaitableCallback(const async::CancellationToken& token = async::CancellationToken::none(),
                               bool callOnce = true)
        : callOnce_(callOnce) {
        if (token.canBeCanceled()) {
            registration_ = token.registerCallback([source = source_]() mutable { source.trySetCanceled(); });
        }
    }

    template <typename... Value>
    void CallCallback(Value&&... value) {
        source_.trySetResult(std::forward<Value>(value)...);
        if (callOnce_) registration_.unregister();
    }

    async::Task<T> Async() const { return source_.task(); }
    async::Task<T> Wait() const { return source_.task(); }

    // A callback that fires this bridge; it keeps the bridge's task alive, not the bridge object.
    auto callback() const {
        if constexpr (std::is_void_v<T>) {
            return CallbackVoid([source = source_]() mutable { source.trySetResult(); });
        } else {
            return GenericCallback<T>([source = source_](T value) mutable { source.trySetResult(std::move(value)); });
        }
    }

private:
    async::CompletionSource<T> source_;
    async::CancellationRegistration registration_;
    bool callOnce_;
};

namespace AwaitableCallbackExtensions {

// Awaits the task, then calls the callback. A canceled task is swallowed: the callback is not called and the
// returned task completes normally. Any other failure of the task or the callback fails the returned task.
async::Task<> callCallbackAfterAction(async::Task<> task, std::function<void()> callback);

// callCallbackAfterAction without waiting; a failure reaches the log.
void Callback(async::Task<> task, CallbackVoid callback);

}  // namespace AwaitableCallbackExtensions

namespace Later {

// Calls the action in the next frame's routine phase; the caller does not wait.
void run(std::function<void()> action);
async::Task<> runAsync(std::function<void()> action);

}  // namespace Later

}  // namespace bw
