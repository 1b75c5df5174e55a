#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The map tasks' icons ("task_icons/<name>"): a badge with the task's motif.
void addTaskIcons(AtlasSheet& sheet, int cellSize);
// The dialogue characters' portraits ("portraits/<character>_<look>").
void addPortraits(AtlasSheet& sheet, int cellSize);
// The board task heroes' portraits ("portraits/task_<hero>").
void addTaskPortraits(AtlasSheet& sheet, int cellSize);
// The players' avatars (sprite_names::kAvatars), the online marker and the level badge.
void addAvatars(AtlasSheet& sheet, int cellSize);

}  // namespace bw::art
