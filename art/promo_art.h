#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The cross-promotion's pictures: the promo button's two faces, the game list's card and the three views of
// the Quillfen promotion, each in a 100-unit box scaled to the sheet's cell.
void addPromoPictures(AtlasSheet& sheet);

}  // namespace bw::art
