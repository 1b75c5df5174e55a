#pragma once

#include "board_scene/boosters/merge_booster_panel.h"

namespace bw {

// A booster bar under `parent` at (x, y): one button per counted booster, each the destination of its prizes.
MergeBoosterPanel& buildMergeBoosterPanel(engine::GameObject& parent, float x, float y);

}  // namespace bw
