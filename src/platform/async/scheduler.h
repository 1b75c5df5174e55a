#pragma once

#include "platform/async/cancellation.h"
#include "platform/async/current_thread.h"
#include "platform/async/thread_pool.h"

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bw::async {

// The main-thread side of the task library. The frame loop calls beginFrame at the start of each frame and
// runFrame in its routine phase; everything that waits for a frame, a delay or the main thread resumes in
// runFrame, on the thread that created the scheduler. The first scheduler created becomes the current one.
class Scheduler {
public:
    using WaitId = std::uint64_t;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler* current();
    // The current scheduler; throws std::logic_error when there is none.
    static Scheduler& require();

    void beginFrame(double scaledDeltaSeconds);
    // Runs, in this order: work posted since the last run, abandoned waits, then the waits that are due.
    void runFrame();
    // Joins the thread pool, then runs posted work and abandons every wait (their awaiters see
    // OperationCanceled) until nothing is left. Later waits are abandoned at once. Called by the destructor.
    void shutdown();
    // Canceled when shutdown begins: for awaits that only a running game would complete (a log-in waiting
    // for the player's retry), so their coroutines unwind instead of staying suspended.
    CancellationToken shutdownToken() const { return shutdownSource_.token(); }

    // Unique in the process.
    std::uint64_t id() const { return id_; }
    bool isMainThread() const { return currentThread() == mainThread_; }
    std::int64_t frame() const { return frame_; }
    // Scaled seconds since the scheduler started.
    double time() const { return time_; }

    // Thread-safe. `work` runs in the next runFrame.
    void post(std::function<void()> work);
    // Main thread. `done(false)` runs in the first runFrame of a later frame once `seconds` of scaled time
    // have passed; `done(true)` when the wait is abandoned (cancelWait or shutdown).
    WaitId schedule(double seconds, std::function<void(bool abandoned)> done);
    // Thread-safe. Abandons the wait in the next runFrame; unknown or finished ids (also those of another
    // scheduler: ids are unique in the process) are ignored.
    void cancelWait(WaitId id);
    // Runs `work` on a worker of a small thread pool (on the main thread, in runFrame, after shutdown).
    void runOnThreadPool(std::function<void()> work);

    std::size_t pendingWaitCount() const { return waits_.size(); }
    // Thread-safe. Whether work sent to the thread pool is still running there or its posts still wait for
    // a frame: what a caller stepping frames by hand must give real time to.
    bool hasThreadWorkInFlight();

private:
    struct Wait {
        WaitId id;
        std::int64_t notBeforeFrame;
        double dueTime;
        std::function<void(bool)> done;
    };

    bool takePostedWork(std::vector<std::function<void()>>& work, std::vector<WaitId>& canceled);
    void abandon(const std::vector<WaitId>& ids);
    static void runPosted(std::vector<std::function<void()>>& work);

    const std::uint64_t id_;
    const std::thread::id mainThread_;
    std::int64_t frame_ = 0;
    double time_ = 0.0;
    std::vector<Wait> waits_;
    bool shuttingDown_ = false;
    CancellationTokenSource shutdownSource_;

    std::atomic<int> poolJobsInFlight_ = 0;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<WaitId> canceledWaits_;

    std::mutex poolMutex_;
    std::unique_ptr<ThreadPool> pool_;
};

// co_await delay(...) and co_await nextFrame(...) resume in a later frame's routine phase; with a token that
// is canceled first they throw OperationCanceled (in the next routine phase).
class WaitAwaiter {
public:
    WaitAwaiter(Scheduler& scheduler, double seconds, bool completesAtOnce, const CancellationToken& token);
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    Scheduler* scheduler_;
    double seconds_;
    bool completesAtOnce_;
    CancellationToken token_;
    CancellationRegistration registration_;
    bool canceled_ = false;
};

WaitAwaiter nextFrame();
WaitAwaiter nextFrame(const CancellationToken& token);
// A delay of zero or less completes without waiting.
WaitAwaiter delay(double seconds);
WaitAwaiter delay(double seconds, const CancellationToken& token);

class ThreadPoolAwaiter {
public:
    explicit ThreadPoolAwaiter(Scheduler& scheduler) : scheduler_(&scheduler) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    Scheduler* scheduler_;
};

class MainThreadAwaiter {
public:
    explicit MainThreadAwaiter(Scheduler& scheduler) : scheduler_(&scheduler) {}
    bool await_ready() const { return scheduler_->isMainThread(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    Scheduler* scheduler_;
};

// Continues on a thread-pool thread.
ThreadPoolAwaiter switchToThreadPool();
// Continues on the main thread: at once when already there, else in the next routine phase.
MainThreadAwaiter switchToMainThread();

}  // namespace bw::async
