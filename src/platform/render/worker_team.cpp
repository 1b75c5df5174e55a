/*
 * Runs one job on several threads at once, the caller included, and waits for all of them. A mutex
 * guards the job, the round number and the count of busy helpers that pass between `run` and the
 * helper threads.
 */
#include "platform/render/worker_team.h"

#include <SDL.h>

namespace bw::render {

WorkerTeam::WorkerTeam(std::size_t size) {
    // The caller is part 0, so a size of 4 starts three helpers, with parts 1 to 3.
    for (std::size_t part = 1; part < size; ++part) helpers_.emplace_back([this, part] { serve(part); });
}

WorkerTeam::~WorkerTeam() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WorkerTeam::run(const std::function<void(std::size_t)>& job) {
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        busy_ = helpers_.size();
        // A changed round number tells helpers apart a new job from a spurious wake-up.
        ++round_;
    }
    started_.notify_all();
    job(0);
    std::unique_lock lock(mutex_);
    // Helpers hold a pointer to the caller's job, so it must outlive their work.
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void WorkerTeam::serve(std::size_t part) {
    std::size_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        started_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) {
            lock.unlock();
            // SDL keeps per-thread state (its error text) for threads it did not start until told to drop it.
            SDL_TLSCleanup();
            return;
        }
        seen = round_;
        const auto* job = job_;
        lock.unlock();
        (*job)(part);
        lock.lock();
        if (--busy_ == 0) finished_.notify_one();
    }
}

}  // namespace bw::render
