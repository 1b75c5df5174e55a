#pragma once

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "town/map/render/world_renderer.h"

namespace bw {

// The map part of a town scene under `root` (a UI root at the origin): the map camera with its input over a
// ground of `ground`, the renderer with its baker and tweens, and the layer of the map's widgets (pins, locks),
// added first so the scene's panels draw above it.
WorldRenderer& addMapView(engine::GameObject& root, render::Color ground);

}  // namespace bw
