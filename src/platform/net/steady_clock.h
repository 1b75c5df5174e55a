#pragma once

#include <atomic>
#include <chrono>

namespace bw::net {

// The clock that network time-outs are counted on: the steady clock, never the scaled frame time, so a
// time-out still fires while the game runs at time scale 0. Tests swap in a ManualSteadyClock.
class SteadyClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;
    virtual TimePoint now() const = 0;

    // The process's steady clock.
    static SteadyClock& system();
};

// A clock that only moves when told to. Thread-safe.
class ManualSteadyClock : public SteadyClock {
public:
    TimePoint now() const override { return TimePoint(std::chrono::nanoseconds(nanos_.load())); }
    void advance(std::chrono::nanoseconds by) { nanos_ += by.count(); }

private:
    std::atomic<std::int64_t> nanos_{0};
};

}  // namespace bw::net
