#include "engine_fixture.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace bw::test {

EngineFixture::EngineFixture() : clock_(std::make_shared<FakeDeviceClock>()) {
    engine::Log::setThreshold(engine::LogLevel::Log);
    engine::Log::clearCrashReport();
    engine_ = std::make_unique<engine::Engine>(clock_);
    driver_ = std::make_unique<engine::HeadlessDriver>(*engine_, kFrameTime);
    driver_->setBeforeFrame([this](double frameTime) { clock_->advanceSeconds(frameTime); });
}

EngineFixture::~EngineFixture() {
    EngineFixture::TearDown();
    if (::testing::Test::HasFailure()) {
        for (const auto& line : log_.entries()) {
            std::fprintf(stderr, "  log %s: %s\n", std::string(engine::logLevelName(line.level)).c_str(),
                         line.text.c_str());
        }
    }
}

void EngineFixture::TearDown() {
    driver_.reset();
    engine_.reset();
}

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) driver_->step();
}

void EngineFixture::stepSeconds(double seconds) {
    const double end = engine_->time().unscaledTime() + seconds - 1e-9;
    while (engine_->time().unscaledTime() < end) driver_->step();
}

bool EngineFixture::stepUntil(const std::function<bool()>& done, int maxFrames) {
    // The frame cap counts from the last frame with work on the thread pool: such work gets real time (a
    // loaded machine may not schedule a worker within a few hundred fast frames), and what it hands back to
    // the main thread gets the whole cap again. Main-thread-only waits end at the cap.
    constexpr auto kThreadWorkAllowance = std::chrono::seconds(20);
    const auto deadline = std::chrono::steady_clock::now() + kThreadWorkAllowance;
    int framesLeft = maxFrames;
    while (!done()) {
        if (engine_->scheduler().hasThreadWorkInFlight() && std::chrono::steady_clock::now() < deadline) {
            framesLeft = maxFrames;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else if (framesLeft-- <= 0) {
            ADD_FAILURE() << "The condition did not hold within " << maxFrames << " frames.";
            return false;
        }
        driver_->step();
    }
    return true;
}

}  // namespace bw::test
