#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The game's own widget style: the frames drawn as nine pieces (their border within a quarter of the cell), the
// close button and the icons of the scenes' buttons.
void addWidgetPictures(AtlasSheet& sheet);

}  // namespace bw::art
