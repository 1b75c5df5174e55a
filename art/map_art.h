#pragma once

#include "map_atlas.h"

namespace bw::art {

// Map sprites are drawn at this many pixels per iso unit.
inline constexpr float kMapPixelsPerUnit = 100.0f;

// The town map's sprites: ground tiles, paths, fences, trees, flowers, buildings in their old and new looks,
// the fountain's frames and the cloud. Each picture is centred on the projection of its box's centre.
void addMapPictures(MapAtlas& atlas);

}  // namespace bw::art
