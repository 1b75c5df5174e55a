#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/subjects/delay_scheduler.h"
#include "core/subjects/subject_context.h"
#include "platform/async/task.h"

namespace bw {

// A counting lock over its owner's subscription context. Actions planned on it run once the count is
// back to zero, each at its own next poll, or never when the context is released first.
class SubjectLocker {
public:
    static constexpr int MILLISECONDS_DELAY = 200;

    // Neither argument is owned; both must outlive the locker's use.
    SubjectLocker(ISubjectContext& context, IDelayScheduler& scheduler);

    std::int32_t blockRequests() const { return state_->blockRequests; }
    bool isBlocked() const { return state_->blockRequests > 0; }

    void blockSubject();

    // Takes back one block request after delayToUnblock milliseconds; the count never goes below zero.
    void unblockSubject(int delayToUnblock);

    // Answers true once the lock is free (at once when it is free now), false when the context was
    // released first. The release is noticed at the next poll.
    void waitForUnblock(std::function<void(bool)> done);

    // Runs the action (at once when the lock is free) or drops it when the context is released first.
    // A failing action is logged.
    void planAction(std::function<void()> action);

    // The awaitable forms of waitForUnblock and planAction.
    async::Task<bool> waitForUnblockAsync();
    async::Task<> planActionAsync(std::function<void()> action);

private:
    // Shared with pending steps, which may outlive the locker.
    struct State {
        std::int32_t blockRequests = 0;
    };

    static void poll(std::shared_ptr<const State> state, std::shared_ptr<const bool> released,
                     IDelayScheduler& scheduler, std::function<void(bool)> done);

    ISubjectContext& context_;
    IDelayScheduler& scheduler_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace bw
