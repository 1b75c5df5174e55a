#pragma once

#include "platform/async/task.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "support/fake_device_clock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace bw::test {

// A headless engine driven one fixed frame at a time, with a device clock that moves with the frames. Waits
// give work on other threads (HTTP transfers) real time between frames.
class FrameLoop {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr int kMinFrames = 600;

    FrameLoop() : clock(std::make_shared<test::FakeDeviceClock>()), engine(clock) {}

    void step(int frames = 1, double frameTime = kFrameTime) {
        for (int i = 0; i < frames; ++i) {
            clock->advanceSeconds(frameTime);
            engine.runFrame(frameTime);
        }
    }

    // Steps frames, sleeping a little between them for work on other threads, until done or the cap. The cap
    // counts only once kMinFrames have run, so slow frames on a loaded machine still get their game time.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = std::chrono::seconds(20)) {
        const auto giveUp = std::chrono::steady_clock::now() + cap;
        for (int frames = 0; !done() && (frames < kMinFrames || std::chrono::steady_clock::now() < giveUp); ++frames) {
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

    // Runs the routine on the engine to its end.
    void run(engine::Routine routine) { run(awaitRoutine(std::move(routine))); }

    std::shared_ptr<test::FakeDeviceClock> clock;
    engine::Engine engine;

private:
    static async::Task<> awaitRoutine(engine::Routine routine) { co_await std::move(routine); }
};

}  // namespace bw::test
