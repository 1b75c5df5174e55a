#pragma once

#include "platform/async/scheduler.h"
#include "platform/async/task.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace bw::testing {

// Drives the main-thread scheduler as the frame loop does, one fixed frame at a time.
class FrameLoop {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    void step(int frames = 1, double frameTime = kFrameTime) {
        for (int i = 0; i < frames; ++i) {
            scheduler.beginFrame(frameTime);
            scheduler.runFrame();
        }
    }

    // Steps frames, sleeping a little between them for work on other threads, until done or the cap.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = std::chrono::seconds(20)) {
        const auto giveUp = std::chrono::steady_clock::now() + cap;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    template <typename T>
    T run(async::Task<T> task) {
        if (!stepUntil([&] { return task.isCompleted(); })) throw std::runtime_error("task did not complete");
        if constexpr (!std::is_void_v<T>)
            return task.result();
        else
            task.result();
    }

    async::Scheduler scheduler;
};

}  // namespace bw::testing
