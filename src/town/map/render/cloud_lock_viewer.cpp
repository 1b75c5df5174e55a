/*
 * Ties one lock widget to the lock controller and plays the lock's end. After init has stored the
 * controller, lock and group and subscribed, a change in what is ready leads to the highlight, a
 * tap asks the controller to unlock, and a change in what is locked leads to the hiding. The tap
 * changes nothing here by itself: the result comes back through the locked subject. Both flags
 * only go from false to true, so each reaction runs once at most.
 */
#include "town/map/render/cloud_lock_viewer.h"

#include "board_scene/rendering/cloud_lock.h"
#include "core/subjects/root_subject_context.h"
#include "game/economy/levels/experience_lock_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "town/map/data/ser_group.h"
#include "town/map/data/ser_world.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/render/world_renderer.h"

namespace bw {
namespace {

// Null while the group is in no world or its world has no renderer; the callers then skip the map
// effect but still change or remove the widget.
GroupStage* stageOf(SerGroup& group) {
    SerWorld* world = group.world();
    return world && world->worldRenderer ? &world->worldRenderer->groupStage() : nullptr;
}

}  // namespace

void CloudLockViewer::init(ExperienceLockController& controller, std::shared_ptr<const SerCloudLock> lock,
                           SerGroup& group) {
    lockController = &controller;
    cloudLock = std::move(lock);
    cloudGroup = &group;
    if (CloudLock* widget = cloudLockWidget.get()) {
        widget->init(cloudLock ? cloudLock->minLevel : 0);
        // The listeners hold a Ref and test it, so a signal that comes after the viewer's end does
        // nothing.
        engine::Ref<CloudLockViewer> self = this;
        widget->signalOnLockClick.addListener([self] {
            if (self) self->onLockClick();
        });
    }
    if (!context) context = gameObject().addComponent<RootSubjectContext>();
    engine::Ref<CloudLockViewer> self = this;
    controller.readyToBeUnlocked().subscribe(
        context.get(),
        [self] {
            if (self) self->onReadyToBeUnlocked();
        },
        false);
    controller.lockedLocks().subscribe(
        context.get(),
        [self] {
            if (self) self->refreshLock();
        },
        false);
}

void CloudLockViewer::onReadyToBeUnlocked() {
    if (isMarkedUnlocked || !lockController || !cloudLock || !cloudGroup) return;
    // The subject tells of a change in any of the locks, so the viewer asks about its own id.
    if (!lockController->isReadyToBeUnlocked(cloudLock->lockId)) return;
    isMarkedUnlocked = true;
    if (GroupStage* stage = stageOf(*cloudGroup))
        GroupTransitions::setHighlight(*cloudGroup, SerGroup::AdditionalEffect::ColorHighlight, *stage);
    if (CloudLock* widget = cloudLockWidget.get()) widget->markAsCanUnlock();
}

void CloudLockViewer::onLockClick() {
    if (lockController && cloudLock) lockController->unlock(cloudLock->lockId);
}

void CloudLockViewer::refreshLock() {
    if (isDestroyed || !lockController || !cloudLock || !cloudGroup) return;
    if (lockController->isLocked(cloudLock->lockId)) return;
    // Set before the effects, so that another change during the 0.3 s shrink cannot start a second
    // hide.
    isDestroyed = true;
    if (GroupStage* stage = stageOf(*cloudGroup))
        GroupTransitions::hideGroup(*cloudGroup, TransitionConfig::createDecorFullTransition(), *stage);
    // The group gives up its link now and not when the tween ends; otherwise getCloudLockViewer
    // would hand out the viewer that is shrinking away.
    if (cloudGroup->cloudLockViewer.get() == this) cloudGroup->cloudLockViewer.reset();
    engine::Ref<engine::GameObject> self = &gameObject();
    // Without a tween manager or a node nothing can shrink, so the object goes right away.
    UTweenManager* manager = tween.get();
    UTweenable* target = node.get();
    if (!manager || !target) {
        engine::destroy(&gameObject());
        return;
    }
    manager->runAction(target, UTweenAction::Ease(Easing::EaseInBack(), UTweenAction::ScaleTo(kHideTime, 0.0f))
                                   ->then(UTweenAction::CallFunc([self] {
                                       if (self) engine::destroy(self.get());
                                   })));
}

void CloudLockViewer::setDepth(int depth) {
    if (root) root->setDepth(depth);
    if (CloudLock* widget = cloudLockWidget.get()) widget->setDepth(depth + 1);
}

}  // namespace bw
