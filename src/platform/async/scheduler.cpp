/*
 * Resumes suspended coroutines on the right thread at the right frame. Other threads hand over
 * work and cancel requests through two queues under postMutex_, while the list of waits has no
 * lock and belongs to the main thread. runFrame empties the queues, then completes the waits that
 * are due. The awaiters turn co_await into entries in these lists, and the continuation helpers
 * decide whether a finished task resumes its awaiter in place or posts it to the main thread.
 */
#include "platform/async/scheduler.h"

#include "platform/async/fire_and_forget.h"
#include "platform/async/task_state.h"

#include <algorithm>
#include <stdexcept>

namespace bw::async {
namespace {

std::atomic<Scheduler*>& currentScheduler() {
    static std::atomic<Scheduler*> scheduler{nullptr};  // current(): the first one alive, until its destruction.
    return scheduler;
}

// Process-wide, so that an id never names a wait or a scheduler of another engine.
struct NextIds {
    std::atomic<std::uint64_t> scheduler{1};
    std::atomic<Scheduler::WaitId> wait{1};
};

NextIds& nextIds() {
    static NextIds ids;  // Instance storage of the id counters.
    return ids;
}

// Scaled time is a sum of frame times; this keeps a delay of exactly N frames from missing by rounding.
constexpr double kTimeTolerance = 1e-7;
constexpr std::size_t kPoolThreads = 2;
constexpr int kShutdownRounds = 1000;

}  // namespace

Scheduler::Scheduler() : id_(nextIds().scheduler++), mainThread_(std::this_thread::get_id()) {
    Scheduler* expected = nullptr;
    // Takes effect only when no scheduler is current; a later one leaves the first in place.
    currentScheduler().compare_exchange_strong(expected, this);
}

Scheduler::~Scheduler() {
    // Shutdown comes first so that coroutines unwinding in it still find this scheduler through
    // current().
    shutdown();
    Scheduler* expected = this;
    currentScheduler().compare_exchange_strong(expected, nullptr);
}

Scheduler* Scheduler::current() {
    return currentScheduler().load(std::memory_order_acquire);
}

Scheduler& Scheduler::require() {
    Scheduler* scheduler = current();
    if (!scheduler) throw std::logic_error("There is no task scheduler (the engine is not running).");
    return *scheduler;
}

void Scheduler::beginFrame(double scaledDeltaSeconds) {
    ++frame_;
    time_ += scaledDeltaSeconds;
}

bool Scheduler::takePostedWork(std::vector<std::function<void()>>& work, std::vector<WaitId>& canceled) {
    std::lock_guard lock(postMutex_);
    // Both vectors must come in empty, as their contents are swapped into the queues. Swapping
    // keeps the lock short and lets the work post again without a deadlock; such work waits for
    // the next run.
    work.swap(posted_);
    canceled.swap(canceledWaits_);
    return !work.empty() || !canceled.empty();
}

void Scheduler::abandon(const std::vector<WaitId>& ids) {
    for (WaitId id : ids) {
        auto it = std::find_if(waits_.begin(), waits_.end(), [id](const Wait& wait) { return wait.id == id; });
        if (it == waits_.end()) continue;
        // The entry is moved out and erased before the call, because the callback may schedule a
        // new wait and so invalidate the iterator.
        auto done = std::move(it->done);
        waits_.erase(it);
        done(true);
    }
}

void Scheduler::runPosted(std::vector<std::function<void()>>& work) {
    for (auto& item : work) {
        try {
            item();
        } catch (...) {
            reportUnhandledFailure(std::current_exception());
        }
    }
}

void Scheduler::runFrame() {
    std::vector<std::function<void()>> work;
    std::vector<WaitId> canceled;
    if (takePostedWork(work, canceled)) {
        runPosted(work);
        abandon(canceled);
    }

    // Waits added while these run belong to this frame and are not due before the next one.
    std::vector<std::function<void(bool)>> due;
    std::vector<Wait> remaining;
    for (auto& wait : waits_) {
        // Ten frames of 0.1 add up to just under 1.0 in floating point; the tolerance still ends a
        // delay of 1.0, begun at time 0, on the tenth frame.
        bool isDue = wait.notBeforeFrame <= frame_ && time_ + kTimeTolerance >= wait.dueTime;
        if (isDue) {
            due.push_back(std::move(wait.done));
        } else {
            remaining.push_back(std::move(wait));
        }
    }
    // The list must be complete again before any callback runs, since callbacks may add to it. Due
    // waits complete in the order they were scheduled, not by due time.
    waits_.swap(remaining);
    for (auto& done : due) done(false);
}

void Scheduler::shutdown() {
    {
        std::lock_guard lock(poolMutex_);
        // Set before the pool is taken, so that runOnThreadPool cannot create another one
        // afterwards.
        shuttingDown_ = true;
    }
    std::unique_ptr<ThreadPool> pool;
    {
        std::lock_guard lock(poolMutex_);
        // The pool is destroyed outside the lock: a worker still running may call runOnThreadPool,
        // which needs poolMutex_, while this thread waits for it to finish.
        pool.swap(pool_);
    }
    pool.reset();
    shutdownSource_.cancel();

    // Resumed coroutines may post or wait again, so this repeats until a round finds nothing. The
    // limit stops a coroutine that keeps waiting after each cancellation from hanging the
    // shutdown. The canceled ids can be ignored, as every wait is abandoned anyway.
    for (int round = 0; round < kShutdownRounds; ++round) {
        std::vector<std::function<void()>> work;
        std::vector<WaitId> canceled;
        bool hadPosted = takePostedWork(work, canceled);
        runPosted(work);
        if (!hadPosted && waits_.empty()) return;
        std::vector<Wait> abandoned;
        abandoned.swap(waits_);
        for (auto& wait : abandoned) wait.done(true);
    }
}

void Scheduler::post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
}

Scheduler::WaitId Scheduler::schedule(double seconds, std::function<void(bool)> done) {
    if (!isMainThread()) throw std::logic_error("Frame waits and delays are awaited on the main thread.");
    WaitId id = nextIds().wait++;
    // A wait made in frame 5 is due in frame 6 at the earliest, even with zero seconds.
    waits_.push_back(Wait{id, frame_ + 1, time_ + seconds, std::move(done)});
    return id;
}

void Scheduler::cancelWait(WaitId id) {
    std::lock_guard lock(postMutex_);
    // Only queued here, because waits_ may be touched by the main thread alone. A request made
    // after runFrame has emptied the queue takes effect in the next run, unless the wait completes
    // first.
    canceledWaits_.push_back(id);
}

void Scheduler::runOnThreadPool(std::function<void()> work) {
    std::lock_guard lock(poolMutex_);
    if (shuttingDown_) {
        post(std::move(work));
        return;
    }
    if (!pool_) pool_ = std::make_unique<ThreadPool>(kPoolThreads);
    ++poolJobsInFlight_;
    pool_->submit([this, work = std::move(work)] {
        work();
        // Counted down after the work, so anything it posted is already queued;
        // hasThreadWorkInFlight reads the counter first and the queue second, and so sees no gap
        // between them.
        --poolJobsInFlight_;
    });
}

bool Scheduler::hasThreadWorkInFlight() {
    if (poolJobsInFlight_ > 0) return true;
    std::lock_guard lock(postMutex_);
    return !posted_.empty();
}

WaitAwaiter::WaitAwaiter(Scheduler& scheduler, double seconds, bool completesAtOnce, const CancellationToken& token)
    : scheduler_(&scheduler), seconds_(seconds), completesAtOnce_(completesAtOnce), token_(token) {}

bool WaitAwaiter::await_ready() {
    // Cancellation wins over completing at once: a delay of 0 with a canceled token throws.
    if (token_.isCancellationRequested()) {
        canceled_ = true;
        return true;
    }
    return completesAtOnce_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // Capturing this is possible because the awaiter lives in the suspended coroutine's frame
    // until the resume.
    Scheduler::WaitId id = scheduler_->schedule(seconds_, [this, handle](bool abandoned) {
        canceled_ = abandoned;
        handle.resume();
    });
    if (token_.canBeCanceled()) {
        // The callback copies the scheduler pointer instead of using the awaiter, which may be
        // gone when another thread runs it. If the token was canceled meanwhile it runs at once,
        // and the wait it names already exists.
        registration_ = token_.registerCallback([scheduler = scheduler_, id] { scheduler->cancelWait(id); });
    }
}

void WaitAwaiter::await_resume() {
    registration_.unregister();
    if (canceled_) throw OperationCanceled();
}

WaitAwaiter nextFrame() {
    return WaitAwaiter(Scheduler::require(), 0.0, false, CancellationToken::none());
}

WaitAwaiter nextFrame(const CancellationToken& token) {
    return WaitAwaiter(Scheduler::require(), 0.0, false, token);
}

WaitAwaiter delay(double seconds) {
    return delay(seconds, CancellationToken::none());
}

WaitAwaiter delay(double seconds, const CancellationToken& token) {
    return WaitAwaiter(Scheduler::require(), seconds, seconds <= 0.0, token);
}

void ThreadPoolAwaiter::await_suspend(std::coroutine_handle<> handle) {
    scheduler_->runOnThreadPool([handle] { handle.resume(); });
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> handle) {
    scheduler_->post([handle] { handle.resume(); });
}

ThreadPoolAwaiter switchToThreadPool() {
    return ThreadPoolAwaiter(Scheduler::require());
}

MainThreadAwaiter switchToMainThread() {
    return MainThreadAwaiter(Scheduler::require());
}

namespace detail {

Continuation makeContinuation(std::coroutine_handle<> handle) {
    Scheduler* scheduler = Scheduler::current();
    // Scheduler ids start at 1, so 0 can mean that the awaiter is not tied to a main thread.
    return Continuation{handle, scheduler && scheduler->isMainThread() ? scheduler->id() : 0};
}

Scheduler* schedulerToResumeOn(const Continuation& continuation) {
    if (continuation.mainSchedulerId == 0) return nullptr;
    Scheduler* scheduler = Scheduler::current();
    // No hop is needed when already on the main thread, and none is possible when the awaiter's
    // scheduler is gone or another has taken its place.
    if (!scheduler || scheduler->id() != continuation.mainSchedulerId || scheduler->isMainThread()) return nullptr;
    return scheduler;
}

void resume(const Continuation& continuation) {
    if (Scheduler* scheduler = schedulerToResumeOn(continuation)) {
        scheduler->post([handle = continuation.handle] { handle.resume(); });
    } else {
        continuation.handle.resume();
    }
}

std::coroutine_handle<> resumeAllButTransferOne(std::vector<Continuation>& continuations) {
    std::coroutine_handle<> transfer = std::noop_coroutine();
    bool transferChosen = false;
    // Picks the last awaiter that can resume in place, so earlier ones run before it. With A and B
    // resumable here and C bound to the main thread, A is resumed, C is posted and B is returned.
    // If all must be posted, the no-op handle is returned.
    for (auto it = continuations.rbegin(); it != continuations.rend(); ++it) {
        if (!transferChosen && !schedulerToResumeOn(*it)) {
            transfer = it->handle;
            transferChosen = true;
        }
    }
    for (auto& continuation : continuations) {
        if (transferChosen && continuation.handle == transfer) continue;
        resume(continuation);
    }
    return transfer;
}

bool isCancellation(const std::exception_ptr& error) {
    try {
        // The type of a stored exception shows only by rethrowing it; error must not be null.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace detail
}  // namespace bw::async
