#pragma once

#include "platform/render/geometry.h"
#include "town/map/baking/iso_backing.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

class SerGroup;

// Map sprites by the names the map data uses: the map configuration's sprite dictionary where it has the
// name, else the name itself (the art's sprite names); a missing name gives the dictionary's default.
namespace MapSprites {

// Pixels of a map picture per world unit: the art program draws iso boxes at this scale.
inline constexpr float kPixelsPerUnit = 100.0f;

std::string resolve(const std::optional<std::string>& name);
// The picture's size in world units; 1 x 1 when it has no picture or nothing draws yet.
render::Vec2 worldSize(const std::string& spriteName);
// Every sprite the tree's objects may show, resolved, each once.
std::vector<std::string> spriteNamesOf(const SerGroup& root);
// Starts decoding, off the frame, the picture pages that the names' sprites lie on; true once none is left to
// decode (also when nothing draws yet).
bool prefetch(const std::vector<std::string>& spriteNames);
// What the baker draws for a name.
IsoBacking::SpriteSource bakeSource();

}  // namespace MapSprites

}  // namespace bw
