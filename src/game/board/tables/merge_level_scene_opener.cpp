/*
 * Holds one process-wide function that opens the board scene, so board code can request the scene
 * without depending on it; install must run before openScene has any effect beyond an error log.
 */
#include "game/board/tables/merge_level_scene_opener.h"

#include <utility>

#include "platform/engine/log.h"

namespace bw {

namespace {

MergeLevelSceneOpener::Open& installedOpen() {
    static MergeLevelSceneOpener::Open open;  // current() slot (core/runtime/current_slot.h).
    return open;
}

}  // namespace

// A later install replaces the earlier function, and an empty one brings back the logged error.
void MergeLevelSceneOpener::install(Open open) {
    installedOpen() = std::move(open);
}

void MergeLevelSceneOpener::openScene(const MergeLevelSceneParams& params) {
    const Open& open = installedOpen();
    if (!open) {
        engine::Log::error("[MergeTableController] No board scene to open");
        return;
    }
    open(params);
}

}  // namespace bw
