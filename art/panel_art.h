#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The board panels' icons: the top panel's coins, energy, experience and crystals, each a square of `cellSize`
// pixels.
void addPanelIcons(AtlasSheet& sheet, int cellSize);

}  // namespace bw::art
