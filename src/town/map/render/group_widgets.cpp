/*
 * Finds or makes the pin, lock and editing arrow of the map tree. A live widget linked from the
 * group or object is returned as it is; else the renderer instantiates one, and it is placed here
 * and linked back. Null comes back when the renderer makes none. Task, lock and listeners are not
 * set here: the caller does that through the widget's init.
 */
#include "town/map/render/group_widgets.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widget.h"
#include "town/map/data/ser_group.h"
#include "town/map/data/ser_object.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"
#include "town/map/render/cloud_lock_viewer.h"
#include "town/map/render/editing_arrow.h"
#include "town/map/render/task_pin_viewer.h"
#include "town/map/render/world_renderer.h"

namespace bw::GroupWidgets {
namespace {

void placeIcon(engine::Component& icon, engine::Vector3 position) {
    icon.transform().setLocalPosition({position.x, position.y, GroupTransitions::iconZ(position.z)});
}

void setIconDepth(const SerObject& object, TaskPinViewer& pin) {
    pin.setIconDepth(GroupTransitions::iconDepth(object));
}

}  // namespace

SerObject* getIconSerObject(SerGroup& group, const IMapTask& /*task*/) {
    if (SerObject* drawn = group.getFirstObject(true)) return drawn;
    return group.getFirstObject(false);
}

engine::Vector3 getGroupPosition(SerGroup& group, const IMapTask& task, WorldRenderer& /*renderer*/, float yPosition) {
    // yPosition counts only with an icon object; the fallback to the group's centre ignores it.
    if (const SerObject* icon = getIconSerObject(group, task))
        return GroupTransitions::getIconPosition(*icon, yPosition);
    return Isometric::IsoToScreen(group.getGroupCenter());
}

TaskPinViewer* getNewPinViewer(SerGroup& group, const IMapTask& task, WorldRenderer& renderer) {
    if (TaskPinViewer* existing = group.pinViewer.get()) return existing;
    TaskPinViewer* pin = renderer.createPinViewer();
    if (!pin) return nullptr;
    // A pin over a group without objects keeps the depth it was created with.
    if (const SerObject* icon = getIconSerObject(group, task)) setIconDepth(*icon, *pin);
    // The pin is raised by 1, while setInitialCameraPosition asks for the same point with 0.
    placeIcon(*pin, getGroupPosition(group, task, renderer, 1.0f));
    group.pinViewer = pin;
    return pin;
}

CloudLockViewer* getCloudLockViewer(SerGroup& group, WorldRenderer& renderer) {
    if (CloudLockViewer* existing = group.cloudLockViewer.get()) return existing;
    CloudLockViewer* viewer = renderer.createCloudLockViewer();
    if (!viewer) return nullptr;
    if (!group.childObjects.empty() && viewer->root)
        viewer->root->setDepth(GroupTransitions::iconDepth(*group.childObjects.front()));
    viewer->setDepth(SerGroup::MAX_DEPTH);
    placeIcon(*viewer, Isometric::IsoToScreen(group.getGroupCenter()));
    group.cloudLockViewer = viewer;
    return viewer;
}

EditingArrow* createEditingArrow(SerObject& object, WorldRenderer& renderer) {
    if (EditingArrow* existing = object._editArrow.get()) return existing;
    // An object that is not drawn has no node to stand above, so it gets no arrow.
    const IsoTransform* node = object.objectTransform.get();
    if (!node) return nullptr;
    EditingArrow* arrow = renderer.createEditingArrow();
    if (!arrow) return nullptr;
    engine::Vector3 raised = node->Position();
    // The raise happens in iso space, before projection: a node at y 2 with a height of 5 gives 2
    // + 5 * 0.8 = 6.
    raised.y += node->Size().y * 0.8f;
    engine::Vector3 screen = Isometric::IsoToScreen(raised);
    arrow->transform().setLocalPosition({screen.x, screen.y, screen.z - 10.0f});
    object._editArrow = arrow;
    return arrow;
}

void removeEditingArrow(SerObject& object) {
    // The link is cleared even if the arrow is already gone, so the next press makes a new one.
    if (EditingArrow* arrow = object._editArrow.get()) engine::destroy(&arrow->gameObject());
    object._editArrow.reset();
}

}  // namespace bw::GroupWidgets
