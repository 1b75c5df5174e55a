#pragma once

#include "platform/async/scheduler.h"

#include <chrono>
#include <functional>
#include <thread>

namespace bw::test {

// A scheduler driven like the frame loop drives it: one frame = beginFrame + runFrame.
class FrameStepper {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    void step(int frames = 1, double frameTime = kFrameTime) {
        for (int i = 0; i < frames; ++i) {
            scheduler.beginFrame(frameTime);
            scheduler.runFrame();
        }
    }

    // Steps frames (sleeping a little between them, for work on other threads) until `done` or the cap.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    async::Scheduler scheduler;
};

}  // namespace bw::test
