#include "shell/scenes/scene_links.h"

#include "shell/scenes/per_engine_state.h"

namespace bw {
namespace {

PerEngineState<SceneLinks> links;

}  // namespace

SceneLinks& SceneLinks::current() {
    return links.get();
}

}  // namespace bw
