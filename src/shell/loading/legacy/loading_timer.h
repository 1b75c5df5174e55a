#pragma once

#include <cstdint>

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"

namespace bw {

// The loading budget that every loader shares: 40 ms of steady-clock time per frame, measured from the first
// question asked in a frame. Main thread only.
class LoadingTimer {
public:
    static constexpr std::int64_t MAX_MILLISECONDS_FOR_LOADING = 40;

    // Restarts the stopwatch on the first call of a frame; later calls in the frame do nothing.
    static void resetTime();
    // True when this frame's budget is spent.
    static bool isTimeForPause();
    // Runs the callback in the next frame (after the budget pause), together with every other callback handed
    // over before; a failing callback is logged and the others still run. An empty callback is ignored.
    static void onNextFrame(CallbackVoid callback);
    // Waits one frame, then restarts the budget.
    static engine::Routine getPauseBreak();
    // When the budget is spent, gives the frame back and restarts the budget in the next frame; otherwise
    // completes at once.
    static async::Task<> makeAPause();
};

}  // namespace bw
