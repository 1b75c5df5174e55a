#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The battle pass's sheet: one picture per reward id, the ticket and the cells' taken and locked marks.
void addBattlePassPictures(AtlasSheet& sheet);

}  // namespace bw::art
