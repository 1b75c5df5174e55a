#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The level races' and the holiday's pictures: the cake's plant in its 13 states, the race gifts, the holiday
// sticker, its flower currency and its gifts.
void addEventPictures(AtlasSheet& sheet, int cellSize);

}  // namespace bw::art
