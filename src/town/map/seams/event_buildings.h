#pragma once

#include "town/map/data/map_data_enums.h"

#include <functional>

namespace bw {

class SerObject;
class WorldRenderer;

// The buildings that live events attach to map objects, by building type; each event installs its own once at
// start-up. An object of a type that no event installed gets no building.
namespace EventBuildings {
using Attach = std::function<void(SerObject& object, WorldRenderer& renderer)>;
void install(MapBuildingType type, Attach attach);
// Attaches the building installed for the type, if any.
void attach(MapBuildingType type, SerObject& object, WorldRenderer& renderer);
}  // namespace EventBuildings

}  // namespace bw
