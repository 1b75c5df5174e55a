#include "engine_fixture.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace bw::test {

EngineFixture::EngineFixture() : clock_(std::make_shared<FakeDeviceClock>()) {
    engine::Log::setStderrEnabled(false);
    engine::Log::setThreshold(engine::LogLevel::Log);
    engine::Log::clearCrashReport();
    sinkId_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view line) {
        logLines_.push_back(LogLine{level, std::string(line)});
    });
    engine_ = std::make_unique<engine::Engine>(clock_);
    driver_ = std::make_unique<engine::HeadlessDriver>(*engine_, kFrameTime);
    driver_->setBeforeFrame([this](double frameTime) { clock_->advanceSeconds(frameTime); });
}

EngineFixture::~EngineFixture() {
    EngineFixture::TearDown();
    engine::Log::removeSink(sinkId_);
    engine::Log::setStderrEnabled(true);
    if (::testing::Test::HasFailure()) {
        for (const auto& line : logLines_) {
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

bool EngineFixture::logContains(std::string_view text, std::optional<engine::LogLevel> level) const {
    for (const auto& line : logLines_) {
        if ((!level || line.level == *level) && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace bw::test
