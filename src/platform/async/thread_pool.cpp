/*
 * Runs submitted jobs on worker threads that share one queue under a mutex. Submitting appends a
 * job and wakes one worker, which takes the front job and runs it with the lock released.
 */
#include "platform/async/thread_pool.h"

#include "platform/async/fire_and_forget.h"

#include <exception>

namespace bw::async {

ThreadPool::ThreadPool(std::size_t threadCount) {
    workers_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) workers_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void ThreadPool::submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The wait ends on a stop or a job, so an empty queue here means stopping.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // An exception leaving a thread's function would terminate the process.
        try {
            job();
        } catch (...) {
            reportUnhandledFailure(std::current_exception());
        }
    }
}

}  // namespace bw::async
