/*
 * Paces the frames of windowed and headless runs by the engine's steady clock, resting with
 * SDL_Delay whenever a frame took less than the shortest frame time.
 */
#include "frame_loop.h"

#include "platform/engine/headless_driver.h"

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
        // Timed from start to start, so the rest after a frame counts in the next one's time; the
        // first frame's is about 0.
        engine.runFrame(static_cast<double>(start - previous) / 1000.0);
        previous = start;
        ++ran;
        const std::int64_t spent = clock.steadyMs() - start;
        if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
    }
    return ran;
}

int runHeadlessFrames(engine::Engine& engine, int frames) {
    engine::HeadlessDriver driver(engine);
    const engine::DeviceClock& clock = engine.deviceClock();
    std::int64_t previous = clock.steadyMs();
    // Measures from the end of its own last run: after 10 ms of work it waits 6 more.
    driver.setBeforeFrame([&](double) {
        const std::int64_t spent = clock.steadyMs() - previous;
        if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
        previous = clock.steadyMs();
    });
    return driver.run(frames);
}

}  // namespace bw::app
