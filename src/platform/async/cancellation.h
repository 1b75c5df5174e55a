#pragma once

#include "platform/async/operation_canceled.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace bw::async {

namespace detail {
class CancellationState;
}

// Keeps a callback registered on a token; unregisters it when destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::shared_ptr<detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();

    void unregister();

private:
    std::shared_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

// The observer side of a cancellation. A default token can never be canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    static const CancellationToken& none();

    bool canBeCanceled() const { return state_ != nullptr; }
    bool isCancellationRequested() const;
    // Throws OperationCanceled when cancellation was requested.
    void throwIfCancellationRequested() const;
    // Runs `callback` once on cancellation, on the canceling thread; at once when already canceled.
    [[nodiscard]] CancellationRegistration registerCallback(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// The owner side: cancels every token it handed out. Thread-safe, except cancelAfter (main thread).
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken token() const { return CancellationToken(state_); }
    bool isCancellationRequested() const;
    void cancel();
    // Cancels after `seconds` of scaled frame time of the current scheduler; a later call replaces the timer.
    void cancelAfter(double seconds);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace bw::async
