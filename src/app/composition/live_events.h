#pragma once

#include <vector>

#include "shell/managers/manager_table.h"

namespace bw {

// Joins the live events to the layers below: their background loads, their town launch steps, and what each
// event shows through the board, town and sale seams. Runs before the offers' scenes are registered.
void installLiveEvents();
// The live events' managers' entries: their start-up steps and re-login drops.
std::vector<ManagerEntry> liveEventManagers();

}  // namespace bw
