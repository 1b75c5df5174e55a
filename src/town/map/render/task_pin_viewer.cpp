/*
 * Binds a pin to one task and its group. getNewPinViewer can return a pin already in use, so init
 * may run again and first drops the earlier click listeners and subscriptions. From then on the
 * subscription updates the mark and a click goes to TaskManager.
 */
#include "town/map/render/task_pin_viewer.h"

#include "core/subjects/root_subject_context.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/widgets/gg_button.h"
#include "town/map/data/ser_group.h"

namespace bw {

void TaskPinViewer::init(IMergeTableController* /*tableController*/, WorldTaskController& controller, IMapTaskPtr task,
                         SerGroup& group) {
    lastTask = std::move(task);
    parentGroup = &group;
    worldTaskController = &controller;
    if (backgroundSprite && canFinishSprite) canFinishSprite->setDepth(backgroundSprite->depth() + 1);
    if (button) {
        button->signalOnClick().removeAllListeners();
        // The listener keeps its own pointer to the task and so does not depend on the pin's
        // fields.
        IMapTaskPtr opened = lastTask;
        button->signalOnClick().addListener([opened] { TaskManager::Instance().openTaskPopUp(opened); });
    }
    if (!context) context = gameObject().addComponent<RootSubjectContext>();
    context->unsubscribeAll();
    engine::Ref<TaskPinViewer> self = this;
    controller.canFinishMapTasks().subscribe(
        context.get(),
        [self] {
            if (self) self->itemsChanged();
        },
        false);
}

void TaskPinViewer::itemsChanged() {
    ui::Sprite* mark = canFinishSprite.get();
    if (!mark || !worldTaskController || !lastTask) return;
    // A change in any finishable task leads here, so the pin asks about its own.
    mark->setSprite(worldTaskController->canFinishTask(*lastTask) ? spriteCanFinish : spriteNotEnough);
}

void TaskPinViewer::remove() {
    // The group may hold a different pin by now, and that link must stay.
    if (parentGroup && parentGroup->pinViewer.get() == this) parentGroup->pinViewer.reset();
    engine::destroy(&gameObject());
}

void TaskPinViewer::setIconDepth(int depth) {
    if (backgroundSprite) backgroundSprite->setDepth(depth);
    if (canFinishSprite) canFinishSprite->setDepth(depth + 1);
}

}  // namespace bw
