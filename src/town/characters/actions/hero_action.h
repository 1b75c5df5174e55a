/*
 * Declares the steps a hero's behaviour is built from and the helpers that combine them into
 * lists. A caller creates a step, sets its hero, starts it with a callback and gets one Success,
 * Failed or Canceled back, either during start() or later. Subclasses supply the start and cancel
 * parts and must end both through finish(), which records the end and releases the callback. A
 * list is itself a step, so compositions can be nested.
 */
#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "town/characters/walk/walk_target_action.h"
#include "town/map/iso/iso_transform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class Hero3D;

// One step of character behaviour with a single asynchronous result. An action runs once.
class IHeroAction : public std::enable_shared_from_this<IHeroAction> {
public:
    enum class Result { Success = 0, Failed = 1, Canceled = 2 };
    using Callback = std::function<void(Result)>;

    virtual ~IHeroAction() = default;

    // Without a callback the action is not started.
    void start(Callback callback);
    // Nothing once finished.
    void cancel();
    // Must come before start(): the steps read the hero when they begin. The list overrides this
    // to pass the hero to its steps.
    virtual void setTargetHero(Hero3D* hero) { targetHero_ = hero; }
    bool isFinished() const { return isFinished_; }

protected:
    virtual void onActionStart() = 0;
    virtual void onActionCancel() = 0;
    // Marks the action finished and calls the stored callback once.
    void finish(Result result);
    // The action's own handle for callbacks that may outlive a run.
    std::weak_ptr<IHeroAction> weakSelf() { return weak_from_this(); }

    // Filled by start() and emptied by finish(), so it is set only while the action runs.
    Callback callback_;
    bool isFinished_ = false;
    // May become empty during a run, so the steps test it before each use.
    engine::Ref<Hero3D> targetHero_;
};

using HeroActionPtr = std::shared_ptr<IHeroAction>;

// Moves the hero to a fixed point or to a target object, depending on the constructor. Without
// animation the hero is placed there and the action succeeds within start(); with it, the walk's
// end decides the result.
class HeroAction_MoveTo : public IHeroAction {
public:
    HeroAction_MoveTo(engine::Vector3 point, WalkTargetAction how, bool animated)
        : animated(animated), action(how), point(point) {}
    HeroAction_MoveTo(IsoTransform* target, WalkTargetAction how, bool animated)
        : target(target), hasTarget(true), animated(animated), action(how) {}

    // The position is applied after an animated walk that succeeded; failed, cancelled and
    // immediate moves leave it unused.
    void setFinalPosition(engine::Vector3 position) {
        finalPosition = position;
        adjustPositionInTheEnd = true;
    }

    engine::Ref<IsoTransform> target;
    bool hasTarget = false;  // made with a target: a missing or destroyed one fails the walk
    bool animated = true;
    WalkTargetAction action = WalkTargetAction::Auto;
    engine::Vector3 point;
    // Used only for animated walks to a point; walks to a target do not pass it on.
    float distanceToPoint = 0.0f;
    engine::Vector3 finalPosition;
    bool adjustPositionInTheEnd = false;

protected:
    void onActionStart() override;
    void onActionCancel() override;

private:
    void onWalkEnd(bool success);
};

// Walks the hero to the graph point its walker reports, and fails when there is none.
class HeroAction_ReturnToTrack : public IHeroAction {
protected:
    void onActionStart() override;
    void onActionCancel() override;
};

class HeroAction_RotateTo : public IHeroAction {
public:
    explicit HeroAction_RotateTo(engine::Vector3 rotateTo) : rotateTo(rotateTo) {}
    engine::Vector3 rotateTo;

protected:
    void onActionStart() override;
    // The turn finishes within start(), so this runs only when the cancel comes before the start.
    void onActionCancel() override { finish(Result::Canceled); }
};

class HeroAction_RotateToCamera : public IHeroAction {
protected:
    void onActionStart() override;
    void onActionCancel() override { finish(Result::Canceled); }
};

// Waits on the hero's timer host. Without a hero the result is Canceled, which also ends a
// surrounding list.
class HeroAction_Wait : public IHeroAction {
public:
    explicit HeroAction_Wait(float seconds) : seconds(seconds) {}
    float seconds;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

// Runs its steps one after another and succeeds when the last one has. Any other result from a
// step becomes the list's result.
class HeroAction_List : public IHeroAction {
public:
    explicit HeroAction_List(std::vector<HeroActionPtr> actions) : actions(std::move(actions)) {}
    void setTargetHero(Hero3D* hero) override;

    std::vector<HeroActionPtr> actions;
    // Index of the step now running; equal to the number of steps once all have succeeded.
    int next_action = 0;
    // Set when a cancelled step gave no answer, so that a late one cannot move the list on.
    bool canceled = false;

protected:
    void onActionStart() override;
    void onActionCancel() override;

private:
    void performNextAction();
};

class HeroAction_PlayAnimation : public IHeroAction {
public:
    HeroAction_PlayAnimation(std::optional<std::string> animationName, float transitionTime, bool isInfinite)
        : animationName(std::move(animationName)), transitionTime(transitionTime), isInfinite(isInfinite) {}

    // May be absent; the compositions below use that for their closing step.
    std::optional<std::string> animationName;
    float transitionTime;
    bool isInfinite;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

// Like the plain animation step, but first hangs the prop on the hero.
class HeroAction_PlayAnimationWithObject : public IHeroAction {
public:
    HeroAction_PlayAnimationWithObject(std::optional<std::string> animationName, std::string propTemplate,
                                       float transitionTime, bool isInfinite)
        : animationName(std::move(animationName)),
          propTemplate(std::move(propTemplate)),
          transitionTime(transitionTime),
          isInfinite(isInfinite) {}

    std::optional<std::string> animationName;
    std::string propTemplate;
    float transitionTime;
    bool isInfinite;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

// Looks for a remark among the given dialogs and ends when it has been shown. With no matching
// remark, or no hero, it succeeds at once.
class HeroAction_DialogBatch : public IHeroAction {
public:
    explicit HeroAction_DialogBatch(std::string dialogs) : dialogs(std::move(dialogs)) {}
    std::string dialogs;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

class HeroAction_ImmediateAction : public IHeroAction {
public:
    explicit HeroAction_ImmediateAction(std::function<void()> actionFn) : actionFn(std::move(actionFn)) {}
    std::function<void()> actionFn;

protected:
    void onActionStart() override;
    void onActionCancel() override { finish(Result::Canceled); }
};

// Sets up the animation, prop and speed for later walking and succeeds at once. The settings stay
// on the hero afterwards, since cancelling a finished action does nothing.
class HeroAction_CustomWalkAnimation : public IHeroAction {
public:
    HeroAction_CustomWalkAnimation(bool planWalking, std::string animationName, std::string propTemplate = {})
        : planWalking(planWalking), animationName(std::move(animationName)), propTemplate(std::move(propTemplate)) {}

    // Zero or less leaves the hero's speed as it is.
    float speed = -1.0f;
    bool planWalking;
    std::string animationName;
    std::string propTemplate;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

// The common compositions; each returns a new list.
namespace HeroAction {
// The given action must finish by itself: an infinite animation would keep the wait from starting.
HeroActionPtr appendWaitTime(HeroActionPtr action, float time, HeroActionPtr actionAfterWaitTime = nullptr);
HeroActionPtr appendDialog(HeroActionPtr action, const std::string& dialogId, float timeAfterDialog,
                           HeroActionPtr actionAfterDialog = nullptr);
// Chooses the remark when `dialogProbability` >= the engine's random value in [0, 1].
HeroActionPtr appendDialogOrWaitTime(HeroActionPtr action, float time, const std::string& dialogId,
                                     float dialogProbability, float dialogTime,
                                     HeroActionPtr actionAfterDialog = nullptr);
HeroActionPtr appendReturnToTrack(HeroActionPtr action);
}  // namespace HeroAction

}  // namespace bw
