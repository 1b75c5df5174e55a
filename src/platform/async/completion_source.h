#pragma once

#include "platform/async/task.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace bw::async {

// The producer side of a task: one-shot, completed by hand. A result set before anyone awaits is kept, so a
// later awaiter continues at once. Copies share the same task; any thread may complete it.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> task() const { return Task<T>(state_); }
    bool isCompleted() const { return state_->isCompleted(); }

    template <typename... Value>
    bool trySetResult(Value&&... value) {
        return detail::succeedAndResume(*state_, std::forward<Value>(value)...);
    }
    bool trySetException(std::exception_ptr error) { return detail::failAndResume(*state_, error); }
    bool trySetCanceled() { return trySetException(std::make_exception_ptr(OperationCanceled())); }

    template <typename... Value>
    void setResult(Value&&... value) {
        ensure(trySetResult(std::forward<Value>(value)...));
    }
    void setException(std::exception_ptr error) { ensure(trySetException(error)); }
    void setCanceled() { ensure(trySetCanceled()); }

private:
    static void ensure(bool completedNow) {
        if (!completedNow) throw std::logic_error("The completion source has already completed.");
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace bw::async
