#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The overlays of board contents (web, bubble, video icon, energy sign, task mark, timer, chest pin, cloud
// and its lock, selected-cell frame), each a square of `cellSize` pixels.
void addOverlayPictures(AtlasSheet& sheet, int cellSize);
// The frames of every flipbook: shine, out-of-storage, dust and energy.
void addFlipbookFrames(AtlasSheet& sheet, int cellSize);

}  // namespace bw::art
