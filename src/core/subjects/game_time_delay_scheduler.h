#pragma once

#include "core/subjects/delay_scheduler.h"

namespace bw {

// Runs steps after milliseconds of the engine's scaled frame time, in the routine phase of the frame.
// A failing step is logged through the async library's report of unobserved failures.
class GameTimeDelayScheduler final : public IDelayScheduler {
public:
    static GameTimeDelayScheduler& shared();
    void callAfter(int milliseconds, std::function<void()> step) override;
};

}  // namespace bw
