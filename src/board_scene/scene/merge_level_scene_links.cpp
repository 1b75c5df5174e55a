#include "board_scene/scene/merge_level_scene_links.h"

namespace bw {

MergeLevelSceneLinks& MergeLevelSceneLinks::current() {
    // Slot: filled when the game is installed.
    static MergeLevelSceneLinks links;
    return links;
}

}  // namespace bw
