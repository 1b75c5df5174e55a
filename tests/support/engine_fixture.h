#pragma once

#include "fake_device_clock.h"
#include "log_capture.h"
#include "platform/async/task.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

// A fresh headless engine per test: fixed frame time (1/60 s), a fake device clock that moves forward with
// each frame, and the log captured (not printed, except when the test fails).
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrameTime = engine::HeadlessDriver::kDefaultFrameTime;

    EngineFixture();
    ~EngineFixture() override;
    // Destroys the engine (components' onDisable / onDestroy run while the test's members still exist).
    // A test class that overrides TearDown calls this one at its end.
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    FakeDeviceClock& clock() { return *clock_; }

    void step(int frames = 1);
    // Steps until at least `seconds` of unscaled frame time have passed.
    void stepSeconds(double seconds);
    // Steps until `done` holds (checked before each frame); fails the test when `maxFrames` pass first.
    // Frames with thread-pool work in flight don't count (that work gets up to 20 s of real time).
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Steps until the task completes, then answers its outcome (rethrowing its failure).
    template <typename T>
    decltype(auto) stepUntilCompleted(const async::Task<T>& task, int maxFrames = 600) {
        if (!stepUntil([&task] { return task.isCompleted(); }, maxFrames)) {
            throw std::runtime_error("The task did not complete in time.");
        }
        return task.result();
    }

    std::vector<LogLine> logLines() const { return log_.entries(); }
    // Whether a captured line contains `text` (at `level`, when given).
    bool logContains(std::string_view text, std::optional<engine::LogLevel> level = std::nullopt) const {
        return log_.contains(text, level);
    }
    void clearLog() { log_.clear(); }

private:
    std::shared_ptr<FakeDeviceClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    LogCapture log_;
};

}  // namespace bw::test
