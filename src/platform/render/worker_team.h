#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bw::render {

// A fixed set of threads that run one job together: job(i) for every i below size(), job(0) on the caller.
class WorkerTeam {
public:
    explicit WorkerTeam(std::size_t size);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    std::size_t size() const { return helpers_.size() + 1; }
    // Returns when every part has run. Parts must not throw.
    void run(const std::function<void(std::size_t)>& job);

private:
    void serve(std::size_t part);

    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t round_ = 0;
    std::size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace bw::render
