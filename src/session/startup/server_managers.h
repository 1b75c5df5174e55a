#pragma once

#include <vector>

#include "shell/managers/manager_table.h"

namespace bw {

// The game-server layer's part of the start-up: its start-up steps (the enciphered store under the device id,
// the pending-action queue), the log-in list of the start-up tree, the re-login and log-in state for the reload
// road, the player and the managers' context for the managers' list's framework steps, and the held social
// credentials for the social routes.
class ServerManagers {
public:
    static void install();
    // This layer's managers' entries: the "LocalApi" step of the managers' list, and what a re-login drops of
    // this layer (Api, ApiV2, FBLoginManager) with the framework loading's hook.
    static std::vector<ManagerEntry> managers();
    // How the game's record holders, queue and endpoints are built, with their collaborators.
    static void installInstances();
};

}  // namespace bw
