/*
 * Runs the hero's behaviour steps, each of which starts, works on the target hero and reports one
 * result through finish(). Some steps finish inside start(); walks, waits and remarks finish later
 * from a callback that holds the action weakly and ignores it once finished. A list chains steps
 * by starting the next from the previous one's result, and the helpers at the end build such
 * lists. The hero must be set before the start, and actions must be owned by a shared pointer,
 * since the late callbacks need a weak handle to them.
 */
#include "town/characters/actions/hero_action.h"

#include "platform/engine/engine.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/character_remarks.h"
#include "town/characters/map_view/character_timers.h"
#include "town/characters/walk/walk_controller.h"

namespace bw {

void IHeroAction::start(Callback callback) {
    if (!callback) return;
    // Stored before the action begins, because many actions finish inside onActionStart() and need
    // the callback by then.
    callback_ = std::move(callback);
    onActionStart();
}

void IHeroAction::cancel() {
    if (!isFinished_) onActionCancel();
}

void IHeroAction::finish(Result result) {
    isFinished_ = true;
    // The callback is taken out before it is called, so a second finish(), even one made from
    // inside the callback, finds nothing to call.
    if (Callback callback = std::exchange(callback_, nullptr)) callback(result);
}

namespace {

WalkController* walkerOf(const engine::Ref<Hero3D>& hero) {
    return hero ? hero->walkContorller.get() : nullptr;
}

// A walk's end as seen by an action: ignored once the action has finished (cancelled meanwhile).
template <typename Action>
CallbackSuccess walkEnd(Action* action, std::function<void(Action&, bool)> onEnd) {
    // The weak handle keeps a pending walk from prolonging the action's life.
    return [weak = std::weak_ptr<IHeroAction>(action->shared_from_this()), onEnd = std::move(onEnd)](bool success) {
        const auto alive = weak.lock();
        if (alive && !alive->isFinished()) onEnd(static_cast<Action&>(*alive), success);
    };
}

}  // namespace

void HeroAction_MoveTo::onActionStart() {
    WalkController* walker = walkerOf(targetHero_);
    // An action made with a target fails once that target is gone instead of walking to its unset
    // point.
    if (!walker || (hasTarget && !target)) {
        finish(Result::Failed);
        return;
    }
    if (!animated) {
        if (hasTarget) {
            walker->walkToImmediate(target.get(), action);
        } else {
            walker->walkToPointImmediate(point, action);
        }
        finish(Result::Success);
        return;
    }
    CallbackSuccess onEnd =
        walkEnd<HeroAction_MoveTo>(this, [](HeroAction_MoveTo& self, bool success) { self.onWalkEnd(success); });
    if (hasTarget) {
        walker->walkTo(target.get(), action, std::move(onEnd));
    } else {
        walker->walkStrictToPoint(point, distanceToPoint, action, std::move(onEnd));
    }
}

void HeroAction_MoveTo::onWalkEnd(bool success) {
    if (!success) {
        finish(Result::Failed);
        return;
    }
    if (adjustPositionInTheEnd) {
        // The walker is looked up again because the hero may have disappeared during the walk.
        if (WalkController* walker = walkerOf(targetHero_)) walker->setPosition(finalPosition);
    }
    finish(Result::Success);
}

void HeroAction_MoveTo::onActionCancel() {
    // Finishing comes first, so a walk end raised by the cancelled walk meets a finished action
    // and is ignored. In the other order it could be reported as Failed instead of Canceled.
    finish(Result::Canceled);
    if (animated) {
        if (WalkController* walker = walkerOf(targetHero_)) walker->cancelCurrentWalking();
    }
}

void HeroAction_ReturnToTrack::onActionStart() {
    WalkController* walker = walkerOf(targetHero_);
    const std::optional<GraphPoint> point = walker ? walker->getMyGraphPoint() : std::nullopt;
    // Covers both a hero without a walker and a walker that has no graph point to return to.
    if (!point) {
        finish(Result::Failed);
        return;
    }
    walker->walkToPoint(*point, WalkTargetAction::Auto,
                        walkEnd<HeroAction_ReturnToTrack>(this, [](HeroAction_ReturnToTrack& self, bool success) {
                            self.finish(success ? Result::Success : Result::Failed);
                        }));
}

void HeroAction_ReturnToTrack::onActionCancel() {
    finish(Result::Canceled);
    if (WalkController* walker = walkerOf(targetHero_)) walker->cancelCurrentWalking();
}

void HeroAction_RotateTo::onActionStart() {
    // Turning counts as done even without a walker, so a list goes on to its next step.
    if (WalkController* walker = walkerOf(targetHero_)) walker->rotateTo(rotateTo);
    finish(Result::Success);
}

void HeroAction_RotateToCamera::onActionStart() {
    if (WalkController* walker = walkerOf(targetHero_)) walker->rotateToFaceCamera();
    finish(Result::Success);
}

void HeroAction_Wait::onActionStart() {
    if (!targetHero_) {
        finish(Result::Canceled);
        return;
    }
    runAfterSeconds(targetHero_->timerHost(), seconds, [weak = weakSelf(), hero = targetHero_] {
        const auto alive = weak.lock();
        // The timer may still fire after a cancel or after the hero is gone; neither may produce a
        // Success.
        if (!alive || alive->isFinished() || !hero) return;
        static_cast<HeroAction_Wait&>(*alive).finish(Result::Success);
    });
}

void HeroAction_Wait::onActionCancel() {
    if (targetHero_) targetHero_->resetActions();
    finish(Result::Canceled);
}

void HeroAction_List::setTargetHero(Hero3D* hero) {
    IHeroAction::setTargetHero(hero);
    // Steps get their hero only through this pass, so the list must be complete when it is called.
    // Nested lists hand the hero on in the same way.
    for (const HeroActionPtr& step : actions) step->setTargetHero(hero);
}

void HeroAction_List::onActionStart() {
    next_action = 0;
    performNextAction();
}

void HeroAction_List::performNextAction() {
    if (canceled || !targetHero_) {
        finish(Result::Canceled);
        return;
    }
    // Also covers an empty list, which succeeds at once. With two steps the index goes 0, 1, 2,
    // and 2 ends the list.
    if (next_action >= static_cast<int>(actions.size())) {
        finish(Result::Success);
        return;
    }
    // A step that finishes at once calls back inside start(), so a run of instant steps nests one
    // call deeper per step.
    actions[static_cast<std::size_t>(next_action)]->start([weak = weakSelf()](Result result) {
        const auto alive = weak.lock();
        if (!alive) return;
        auto& list = static_cast<HeroAction_List&>(*alive);
        if (list.canceled || list.isFinished_) return;
        if (result == Result::Success) {
            ++list.next_action;
            list.performNextAction();
        } else {
            // The first step that fails or is cancelled ends the list with its own result; later
            // steps are not started.
            list.finish(result);
        }
    });
}

void HeroAction_List::onActionCancel() {
    if (next_action >= static_cast<int>(actions.size())) {
        finish(Result::Canceled);
        return;
    }
    // The step's own Canceled ends the list; a step that does not answer is cut off here.
    actions[static_cast<std::size_t>(next_action)]->cancel();
    // Normally the step's callback has already finished the list at this point, and nothing is
    // left to do.
    if (!isFinished_) {
        canceled = true;
        finish(Result::Canceled);
    }
}

void HeroAction_PlayAnimation::onActionStart() {
    if (targetHero_) targetHero_->playAnimation(animationName, transitionTime);
    // An infinite animation leaves the action open until it is cancelled, so in a list the steps
    // behind it do not start.
    if (!isInfinite) finish(Result::Success);
}

void HeroAction_PlayAnimation::onActionCancel() {
    if (targetHero_) targetHero_->resetActions();
    finish(Result::Canceled);
}

void HeroAction_PlayAnimationWithObject::onActionStart() {
    if (targetHero_) {
        targetHero_->addObjectToHook(propTemplate);
        targetHero_->playAnimation(animationName, transitionTime);
    }
    if (!isInfinite) finish(Result::Success);
}

void HeroAction_PlayAnimationWithObject::onActionCancel() {
    if (targetHero_) targetHero_->resetActions();
    finish(Result::Canceled);
}

void HeroAction_DialogBatch::onActionStart() {
    ICharacterRemarks* remarks = ICharacterRemarks::current();
    std::optional<CharacterRemark> remark = remarks ? remarks->findRemark(dialogs) : std::nullopt;
    if (!remark || !targetHero_) {
        // Having nothing to say is no failure: the list goes on to its next step.
        finish(Result::Success);
        return;
    }
    targetHero_->showOneDialogNearMe(remark, [weak = weakSelf()](bool shown) {
        const auto alive = weak.lock();
        if (!alive || alive->isFinished()) return;
        // A remark that was found but not shown is a failure, and it ends a surrounding list.
        static_cast<HeroAction_DialogBatch&>(*alive).finish(shown ? Result::Success : Result::Failed);
    });
}

void HeroAction_DialogBatch::onActionCancel() {
    if (ICharacterRemarks* remarks = ICharacterRemarks::current()) remarks->stopRemarks(0.2f);
    finish(Result::Canceled);
}

void HeroAction_ImmediateAction::onActionStart() {
    if (actionFn) actionFn();
    finish(Result::Success);
}

void HeroAction_CustomWalkAnimation::onActionStart() {
    if (targetHero_) {
        if (!propTemplate.empty()) targetHero_->addObjectToHook(propTemplate);
        targetHero_->playAnimation(animationName, 0.1f);
        targetHero_->resetActionsOnWalkStart = false;
        if (speed > 0.0f) targetHero_->setTemporarySpeed(speed);
        if (planWalking) {
            targetHero_->whenToWalk = Hero3D::WalkMode::WalkAllTheTime;
            // The refresh follows the change of walk mode, so the controller works with the new
            // mode.
            if (targetHero_->heroesController) targetHero_->heroesController->refreshHeroAction(*targetHero_);
        }
    }
    finish(Result::Success);
}

void HeroAction_CustomWalkAnimation::onActionCancel() {
    if (targetHero_) targetHero_->resetActions();
    finish(Result::Canceled);
}

namespace HeroAction {

// The wait begins when the given action finishes. A non-infinite animation finishes as soon as it
// is started, so the wait sets how long it plays. The closing step plays no named animation.
HeroActionPtr appendWaitTime(HeroActionPtr action, float time, HeroActionPtr actionAfterWaitTime) {
    std::vector<HeroActionPtr> steps{std::move(action), std::make_shared<HeroAction_Wait>(time)};
    if (actionAfterWaitTime) steps.push_back(std::move(actionAfterWaitTime));
    steps.push_back(std::make_shared<HeroAction_PlayAnimation>(std::nullopt, 0.0f, false));
    return std::make_shared<HeroAction_List>(std::move(steps));
}

HeroActionPtr appendDialog(HeroActionPtr action, const std::string& dialogId, float timeAfterDialog,
                           HeroActionPtr actionAfterDialog) {
    std::vector<HeroActionPtr> steps{std::move(action), std::make_shared<HeroAction_DialogBatch>(dialogId),
                                     std::make_shared<HeroAction_Wait>(timeAfterDialog)};
    if (actionAfterDialog) steps.push_back(std::move(actionAfterDialog));
    steps.push_back(std::make_shared<HeroAction_PlayAnimation>(std::nullopt, 0.0f, false));
    return std::make_shared<HeroAction_List>(std::move(steps));
}

HeroActionPtr appendDialogOrWaitTime(HeroActionPtr action, float time, const std::string& dialogId,
                                     float dialogProbability, float dialogTime, HeroActionPtr actionAfterDialog) {
    const float r = engine::Engine::current().random().value();
    // With a probability of 0.3, a random value of 0.25 chooses the remark and 0.4 the wait. A
    // probability of 1 always chooses the remark.
    if (dialogProbability >= r)
        return appendDialog(std::move(action), dialogId, dialogTime, std::move(actionAfterDialog));
    return appendWaitTime(std::move(action), time, std::move(actionAfterDialog));
}

HeroActionPtr appendReturnToTrack(HeroActionPtr action) {
    return std::make_shared<HeroAction_List>(
        std::vector<HeroActionPtr>{std::move(action), std::make_shared<HeroAction_ReturnToTrack>()});
}

}  // namespace HeroAction

}  // namespace bw
