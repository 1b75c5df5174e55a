#pragma once

namespace bw {

// The game-server layer's part of the start-up: the "LocalApi" step of the managers' list, the player and the
// managers' context for the list's framework steps, the re-login and log-in state for the reload road, and
// what a re-login drops of this layer (Api, ApiV2, FBLoginManager) and the framework loading's hook.
class ServerManagers {
public:
    static void install();
};

}  // namespace bw
