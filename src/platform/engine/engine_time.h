#pragma once

#include <cstdint>

namespace bw::engine {

// Frame time of the engine. Scaled time (deltaTime, time) drives game timers, tweens and routines; unscaled
// time ignores the time scale; realtime comes from the device's steady clock.
class Time {
public:
    std::int64_t frameCount() const { return frameCount_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    double deltaTimeSeconds() const { return deltaTime_; }  // deltaTime in double precision
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float timeScale() const { return timeScale_; }
    // Negative scales count as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    // Seconds since the engine started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtimeSinceStartup_; }
    // Whether scaled time has reached `scaledTime`, allowing for the rounding of summed frame times (so a
    // wait of exactly N frame times ends in the N-th frame).
    bool hasReached(double scaledTime) const { return time_ + kTimeTolerance >= scaledTime; }

    // Called by the engine at the start of each frame.
    void beginFrame(double unscaledDeltaSeconds, double realtimeSinceStartup);

private:
    static constexpr double kTimeTolerance = 1e-7;

    std::int64_t frameCount_ = 0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtimeSinceStartup_ = 0.0;
};

}  // namespace bw::engine
