#pragma once

namespace bw {

// Puts the task-script player on the town scene, hooks it to the tutorials and fills the script-player seam.
void installTaskScriptPlayer();

}  // namespace bw
