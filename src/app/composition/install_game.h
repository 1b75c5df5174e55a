#pragma once

namespace bw {

namespace engine {
class Engine;
}

// Registers the game's scenes, pop-ups and templates with the engine and fills every subsystem's slots: the one
// call that puts the whole game together.
void installGame(engine::Engine& engine);

}  // namespace bw
