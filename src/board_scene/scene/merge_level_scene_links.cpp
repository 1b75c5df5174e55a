#include "board_scene/scene/merge_level_scene_links.h"

namespace bw {

MergeLevelSceneLinks& MergeLevelSceneLinks::current() {
    static MergeLevelSceneLinks links;
    return links;
}

}  // namespace bw
