#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The board panels' icons: the top panel's coins, energy, experience and crystals, each a square of the sheet's cell
// size.
void addPanelIcons(AtlasSheet& sheet);

}  // namespace bw::art
