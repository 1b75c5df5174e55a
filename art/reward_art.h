#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The daily rewards' pictures: the prize wheel, the ladder's gift boxes, the Stone Cat and the marks.
void addDailyRewardPictures(AtlasSheet& sheet, int cellSize);
// The ladder's gift box opening, as flipbook frames of the effects sheet.
void addGiftBoxFrames(AtlasSheet& sheet, int cellSize);
// The achievements icon storage: one badge per achievement, the question mark and the row panels.
void addAchievementIcons(AtlasSheet& sheet, int cellSize);

}  // namespace bw::art
