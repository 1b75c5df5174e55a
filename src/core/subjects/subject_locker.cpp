/*
 * Counts block requests and lets callers wait for the count to reach zero, by callback or by
 * coroutine. The waiting forms all go through waitForUnblock, which answers at once or hands over
 * to poll. A poll step looks again after a fixed delay and schedules its successor until the count
 * is zero or the context is released.
 */
#include "core/subjects/subject_locker.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/utils/exception_message.h"
#include "platform/async/completion_source.h"
#include "platform/engine/log.h"

namespace bw {

SubjectLocker::SubjectLocker(ISubjectContext& context, IDelayScheduler& scheduler)
    : context_(context), scheduler_(scheduler) {}

void SubjectLocker::blockSubject() {
    ++state_->blockRequests;
}

void SubjectLocker::unblockSubject(int delayToUnblock) {
    // The floor keeps a surplus unblock from leaving a debt: one block followed by two unblocks
    // counts 1, 0, 0, so the next block still locks.
    scheduler_.callAfter(delayToUnblock,
                         [state = state_] { state->blockRequests = std::max(state->blockRequests - 1, 0); });
}

void SubjectLocker::waitForUnblock(std::function<void(bool)> done) {
    auto released = std::make_shared<bool>(false);
    // Registered before the check, so a call on a free lock also adds an action to the context.
    context_.registerSubscription([released] { *released = true; });
    if (state_->blockRequests <= 0) {
        done(true);
        return;
    }
    poll(state_, std::move(released), scheduler_, std::move(done));
}

void SubjectLocker::poll(std::shared_ptr<const State> state, std::shared_ptr<const bool> released,
                         IDelayScheduler& scheduler, std::function<void(bool)> done) {
    scheduler.callAfter(MILLISECONDS_DELAY, [state = std::move(state), released = std::move(released), &scheduler,
                                             done = std::move(done)]() mutable {
        // The release is tested first, so a wait whose context is gone answers false even when the
        // count has reached zero by now.
        if (*released) {
            done(false);
        } else if (state->blockRequests <= 0) {
            done(true);
        } else {
            poll(std::move(state), std::move(released), scheduler, std::move(done));
        }
    });
}

void SubjectLocker::planAction(std::function<void()> action) {
    waitForUnblock([action = std::move(action)](bool free) {
        if (!free || !action) return;
        try {
            action();
        } catch (...) {
            engine::Log::exception(fmt::format("[SubjectLocker] Planned action failed: {}", currentExceptionMessage()));
        }
    });
}

async::Task<bool> SubjectLocker::waitForUnblockAsync() {
    async::CompletionSource<bool> result;
    waitForUnblock([result](bool free) mutable { result.trySetResult(free); });
    return result.task();
}

async::Task<> SubjectLocker::planActionAsync(std::function<void()> action) {
    const bool free = co_await waitForUnblockAsync();
    // Unlike in planAction, a failure of the action is neither caught nor logged here.
    if (free && action) action();
}

}  // namespace bw
