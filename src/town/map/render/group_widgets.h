#pragma once

#include "game/content/tasks/i_task.h"
#include "platform/engine/vector3.h"

namespace bw {

class CloudLockViewer;
class EditingArrow;
class SerGroup;
class SerObject;
class TaskPinViewer;
class WorldRenderer;

// The widgets a drawn map tree shows over its groups and objects, made through the map view.
namespace GroupWidgets {

// The icon object of a group for a task: its first drawn object, else its first object.
SerObject* getIconSerObject(SerGroup& group, const IMapTask& task);
// The icon object's position raised by `yPosition`, projected, z lowered by 10; the group's centre without one.
engine::Vector3 getGroupPosition(SerGroup& group, const IMapTask& task, WorldRenderer& renderer, float yPosition);
// The group's pin, made on first use over its icon object.
TaskPinViewer* getNewPinViewer(SerGroup& group, const IMapTask& task, WorldRenderer& renderer);
// The group's lock widget, made on first use over the group's centre.
CloudLockViewer* getCloudLockViewer(SerGroup& group, WorldRenderer& renderer);
// The object's editing arrow, made on first use above its node.
EditingArrow* createEditingArrow(SerObject& object, WorldRenderer& renderer);
void removeEditingArrow(SerObject& object);

}  // namespace GroupWidgets

}  // namespace bw
