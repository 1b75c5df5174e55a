#include "frame_loop.h"

#include <SDL.h>

namespace bw::app {

namespace {
constexpr std::int64_t kShortestFrameMs = 16;
}  // namespace

int runRealtimeFrames(engine::Engine& engine, std::optional<int> frames) {
    const engine::DeviceClock& clock = engine.deviceClock();
    std::int64_t previous = clock.steadyMs();
    int ran = 0;
    while (!engine.isQuitRequested() && (!frames || ran < *frames)) {
        const std::int64_t start = clock.steadyMs();
        engine.runFrame(static_cast<double>(start - previous) / 1000.0);
        previous = start;
        ++ran;
        const std::int64_t spent = clock.steadyMs() - start;
        if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
    }
    return ran;
}

}  // namespace bw::app
