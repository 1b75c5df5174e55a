#include "shell/scenes/scene_links.h"

#include "shell/scenes/per_engine_state.h"

namespace bw {

SceneLinks& SceneLinks::current() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<SceneLinks> links;
    return links.get();
}

}  // namespace bw
