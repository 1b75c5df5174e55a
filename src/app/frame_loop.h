#pragma once

#include "platform/engine/engine.h"

#include <optional>

namespace bw::app {

// Runs frames in real time (the engine's steady clock gives each frame's time) until the game quits or
// `frames` have run; answers the frames run. A window's vsync paces the frames; without it the loop rests to
// keep to about 60 frames a second.
int runRealtimeFrames(engine::Engine& engine, std::optional<int> frames);

// Runs frames headless with the fixed frame time until the game quits or `frames` have run; answers the frames
// run. Each frame lasts at least a 60th of a second of real time, as on a device, since the start-up's budgets and
// the game server's answers keep real time: a script counting frames sees them where a device would.
int runHeadlessFrames(engine::Engine& engine, int frames);

}  // namespace bw::app
