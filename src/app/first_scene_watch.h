#pragma once

#include <chrono>

#include "platform/engine/engine.h"

namespace bw::app {

// Logs once, when the first game scene (the town or the board) shows, the time since `processStart` and the peak
// resident memory; with `quit`, the game then stops.
class FirstSceneWatch {
public:
    FirstSceneWatch(engine::Engine& engine, std::chrono::steady_clock::time_point processStart, bool quit);
    ~FirstSceneWatch();
    FirstSceneWatch(const FirstSceneWatch&) = delete;
    FirstSceneWatch& operator=(const FirstSceneWatch&) = delete;

private:
    void check();

    engine::Engine& engine_;
    std::chrono::steady_clock::time_point processStart_;
    bool quit_;
    bool seen_ = false;
    engine::Engine::HookId hook_ = 0;
};

}  // namespace bw::app
