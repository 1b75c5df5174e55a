#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
}

// The map's world widgets: "TaskPinViewer", "CloudLockViewer" and "EditingArrow", drawn at 100 UI units per map
// unit so that they scale with the map.
void registerWorldUITemplates(engine::ObjectTemplates& templates);

}  // namespace bw
