/*
 * Carries a cancel request from a source to its tokens through one shared, mutex-guarded state.
 * Callbacks registered on a token wait in that state until cancel takes the whole list and runs
 * it, and a registration removes its callback when it goes away. The request is final: nothing
 * sets the flag back. Timed cancellation goes through the scheduler and ends in the same cancel.
 */
#include "platform/async/cancellation.h"

#include "platform/async/scheduler.h"

#include <mutex>
#include <utility>
#include <vector>

namespace bw::async {
namespace detail {

class CancellationState {
public:
    bool isCanceled() const {
        std::lock_guard lock(mutex_);
        return canceled_;
    }

    // Answers 0 when already canceled, after running the callback.
    std::uint64_t add(std::function<void()> callback) {
        {
            std::lock_guard lock(mutex_);
            // The flag is tested under the lock that cancel sets it under, so a callback is either
            // in the list cancel takes or runs below, never both or neither.
            if (!canceled_) {
                std::uint64_t id = nextId_++;
                callbacks_.emplace_back(id, std::move(callback));
                return id;
            }
        }
        // Runs outside the lock, since the mutex is not recursive and the callback may use this
        // state again.
        callback();
        return 0;
    }

    void remove(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        // Once cancel has taken the list this finds nothing, and the taken callback still runs.
        std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
    }

    void cancel() {
        std::vector<std::pair<std::uint64_t, std::function<void()>>> taken;
        {
            std::lock_guard lock(mutex_);
            if (canceled_) return;
            canceled_ = true;
            taken.swap(callbacks_);
        }
        for (auto& entry : taken) entry.second();
    }

    // The scheduler wait behind cancelAfter, so that a new call can replace it.
    std::uint64_t timerWait = 0;

private:
    mutable std::mutex mutex_;
    bool canceled_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks_;
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(std::shared_ptr<detail::CancellationState> state, std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        unregister();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    unregister();
}

void CancellationRegistration::unregister() {
    if (state_ && id_ != 0) state_->remove(id_);
    state_.reset();
    id_ = 0;
}

const CancellationToken& CancellationToken::none() {
    static const CancellationToken token;
    return token;
}

bool CancellationToken::isCancellationRequested() const {
    return state_ && state_->isCanceled();
}

void CancellationToken::throwIfCancellationRequested() const {
    if (isCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::registerCallback(std::function<void()> callback) const {
    // A token without state can never fire, so the callback is dropped.
    if (!state_) return {};
    std::uint64_t id = state_->add(std::move(callback));
    if (id == 0) return {};
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::isCancellationRequested() const {
    return state_->isCanceled();
}

void CancellationTokenSource::cancel() {
    state_->cancel();
}

void CancellationTokenSource::cancelAfter(double seconds) {
    if (state_->isCanceled()) return;
    auto& scheduler = Scheduler::require();
    if (state_->timerWait != 0) scheduler.cancelWait(state_->timerWait);
    // A weak reference keeps a pending timer from holding the state alive. Replacing a timer
    // abandons the old wait, which then cancels nothing: cancelAfter(5) at time 10 followed by
    // cancelAfter(2) at 11 cancels at about 13.
    std::weak_ptr<detail::CancellationState> weak = state_;
    state_->timerWait = scheduler.schedule(seconds, [weak](bool abandoned) {
        if (abandoned) return;
        if (auto state = weak.lock()) state->cancel();
    });
}

}  // namespace bw::async
