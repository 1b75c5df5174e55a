#pragma once

#include <csignal>
#include <optional>
#include <string_view>

#include "platform/engine/engine.h"

namespace bw::app {

// Turns SIGTERM and SIGINT into a clean stop: the frame under way ends, and the next frame's input phase quits
// the engine (whose quit flushes the stores), which ends the frame loop. A second signal ends the process at
// once. Made before the display, so that SDL leaves the two signals to it; one at a time.
class StopSignals {
public:
    explicit StopSignals(engine::Engine& engine);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // "SIGTERM" or "SIGINT" once one has stopped the game; none before.
    std::optional<std::string_view> stoppedBy() const;

private:
    void check();

    engine::Engine& engine_;
    engine::Engine::HookId hook_ = 0;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace bw::app
