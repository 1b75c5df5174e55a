#pragma once

#include <functional>

namespace bw {

// Runs a step once a number of milliseconds of scaled game time have passed. The engine's frame loop
// stands behind it in the game; tests use a fake clock.
class IDelayScheduler {
public:
    virtual ~IDelayScheduler() = default;
    virtual void callAfter(int milliseconds, std::function<void()> step) = 0;
};

}  // namespace bw
