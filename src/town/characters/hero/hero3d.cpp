/*
 * Runs one character's actions: it keeps a table of named action creators, picks reactions to map
 * objects from it and holds at most one active action. Requests by name go through
 * runHeroActionByName, which checks them and builds the action, and then runHeroAction, which
 * cancels the previous one and starts the new. resetActions brings animation, prop, speed and
 * sound back to the resting state, and isBusy compares against the animation state remembered in
 * awake. Callbacks given to timers, walks and actions hold an engine::Ref to the character and
 * test it before use.
 */
#include "town/characters/hero/hero3d.h"

#include "core/utils/u_random.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "town/characters/hero/character_look.h"
#include "town/characters/map_view/character_timers.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/characters/walk/walk_controller.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {

void Hero3D::awake() {
    if (!walkContorller) walkContorller = getComponent<WalkController>();
    // The state current at this moment becomes the resting state: isBusy measures against it and
    // resetActions fades back to it.
    if (anim::Animator* states = animator()) defaultAnimationState_ = states->currentStateHash();
    if (walkContorller) {
        walkContorller->onDestroying = [self = engine::Ref<Hero3D>(this)] {
            if (self) self->cancelActiveAction();
        };
    }
    loadSupportedActions();
}

// The flag makes repeated calls harmless; without it a second call would append each reaction and
// own action again. initSupportedActions comes last, so a name it registers again replaces the
// common action.
void Hero3D::loadSupportedActions() {
    if (areSupportedActionsLoaded_) return;
    areSupportedActionsLoaded_ = true;
    action(
        Action_Reset,
        [](const HeroActionParameter&) {
            return std::make_shared<HeroAction_PlayAnimation>(std::nullopt, TRANSITION_TIME_TO_DEFAULT_STATE, false);
        },
        HeroActionType::NoRequirements);
    action(
        Action_ReturnToTrack, [](const HeroActionParameter&) { return std::make_shared<HeroAction_ReturnToTrack>(); },
        HeroActionType::NoRequirements);
    initSupportedActions();
}

// Looked up on each call, with the walk controller's animator first. The result may be null, so
// callers test it.
anim::Animator* Hero3D::animator() const {
    if (walkContorller && walkContorller->animator) return walkContorller->animator.get();
    return getComponentInChildren<anim::Animator>(true);
}

// Prefers the map's scene object and falls back to the character's own object while no parent is
// set, so parent should be assigned before init starts its timer.
engine::GameObject& Hero3D::timerHost() const {
    if (parent) {
        if (engine::GameObject* host = parent->sceneObject()) return *host;
    }
    return gameObject();
}

// Registering a name again replaces its creator and type.
void Hero3D::action(const std::string& name, HeroActionCreator creator, HeroActionType type) {
    supportedActions_[name] = SupportedAction{std::move(creator), type};
}

// Names add up for a category, and one is drawn at random later, so a name registered twice is
// twice as likely. The name is not checked here; one without an action is skipped when reactions
// are collected.
void Hero3D::reaction(ClickActionCategory category, const std::string& name) {
    supportedReactions_[category].push_back(name);
}

void Hero3D::selfPerforming(const std::string& name) {
    selfPerformingAction_.push_back(name);
}

void Hero3D::dialogBatch(ClickActionCategory category, const std::string& batchId) {
    dialogBatchByReaction_[category] = batchId;
}

std::optional<std::string> Hero3D::getDialogBatch(ClickActionCategory category) const {
    const auto found = dialogBatchByReaction_.find(category);
    if (found == dialogBatchByReaction_.end()) return std::nullopt;
    return found->second;
}

ClickActionCategory Hero3D::getClickActionType(const SerObject* object) {
    if (!object || !object->clickAction) return ClickActionCategory::None;
    return object->clickAction->customAnimationAction;
}

// The arguments are copied into the creator, and the action is built anew at each start. The
// prop's template is therefore looked up at that time, so a change to propTemplates affects later
// starts.
void Hero3D::standardAction(const std::string& name, const std::string& state, const std::string& prop, float crossFade,
                            float hold, HeroActionType type) {
    action(
        name,
        [this, state, prop, crossFade, hold](const HeroActionParameter&) {
            return HeroAction::appendWaitTime(playState(state, prop, crossFade), hold);
        },
        type);
}

void Hero3D::standardActions(std::initializer_list<StandardRow> rows) {
    for (const StandardRow& row : rows)
        standardAction(row.name, row.state, row.prop, row.crossFade, row.hold, row.type);
}

HeroActionPtr Hero3D::playState(const std::string& state, const std::string& prop, float crossFade) const {
    if (prop.empty()) return std::make_shared<HeroAction_PlayAnimation>(state, crossFade, false);
    return std::make_shared<HeroAction_PlayAnimationWithObject>(state, propTemplate(prop), crossFade, false);
}

// A field with no entry in propTemplates gets a name made from it: "Cup" becomes
// "CharacterProp.Cup".
std::string Hero3D::propTemplate(const std::string& field) const {
    const auto found = propTemplates.find(field);
    return found == propTemplates.end() ? "CharacterProp." + field : found->second;
}

// Keeps the two pointers, not the values, so both must stay valid as long as the action can run.
// In return the look and material are read when the action runs and may be assigned after
// registration. An unset look makes the action do nothing.
void Hero3D::costumeAction(const std::string& name, const engine::Ref<CharacterLook>* look,
                           const std::string* material) {
    action(
        name,
        [look, material](const HeroActionParameter&) {
            return std::make_shared<HeroAction_ImmediateAction>([look, material] {
                if (*look) (*look)->setSingleMaterial(*material);
            });
        },
        HeroActionType::NoRequirements);
}

HeroActionPtr Hero3D::walkNear(engine::Vector3 point, WalkTargetAction turn) {
    return std::make_shared<HeroAction_MoveTo>(point, turn, true);
}

HeroActionPtr Hero3D::walkToObject(const SerObjectPtr& object) {
    return std::make_shared<HeroAction_MoveTo>(object ? object->objectTransform.get() : nullptr,
                                               WalkTargetAction::FaceTarget, true);
}

void Hero3D::init(const std::string& heroId) {
    id_ = heroId;
    // The delayed call holds a Ref, so a character destroyed before the delay ends is skipped.
    runAfterSeconds(timerHost(), kAppearDelay, [self = engine::Ref<Hero3D>(this)] {
        if (self) self->onAppear();
    });
    // The flag keeps a second init from adding another listener, which would handle each walk
    // start twice and leave one behind in onDestroy, where a single listener is removed.
    if (walkContorller && !subscribedToWalkStart_) {
        subscribedToWalkStart_ = true;
        walkStartListener_ = walkContorller->signalOnWalkStart.addListener([self = engine::Ref<Hero3D>(this)] {
            if (self) self->onWalkStart();
        });
    }
}

// An action that should keep its animation or prop while walking clears resetActionsOnWalkStart.
// The next resetActions sets it again, so the exception does not carry over to later actions.
void Hero3D::onWalkStart() {
    if (resetActionsOnWalkStart) resetActions();
}

// Finds the action, checks what it needs and starts it. A missing name, an unknown name or a
// required object that is absent reports Failed; a creator that returns null reports Canceled. In
// each of these cases the action already running is left alone.
void Hero3D::runHeroActionByName(const std::optional<std::string>& name, const HeroActionParameter& parameter,
                                 IHeroAction::Callback callback, bool debug) {
    const auto fail = [&] {
        if (callback) callback(IHeroAction::Result::Failed);
    };
    if (!name) {
        engine::Log::warning("Starting action which is NULL. Please fix");
        fail();
        return;
    }
    const auto found = supportedActions_.find(*name);
    if (found == supportedActions_.end()) {
        engine::Log::warning(fmt::format("The action {} is missing for hero {}", *name, gameObject().name()));
        fail();
        return;
    }
    if (found->second.type == HeroActionType::WorldObjectRequired && !parameter.interactionWith) {
        engine::Log::warning(
            fmt::format("The action {} do not have object to interact with. Hero: {}", *name, gameObject().name()));
        fail();
        return;
    }
    HeroActionPtr created = found->second.actionCreator(parameter);
    // In debug mode the action is preceded by a wait of 0.1 s.
    if (created && debug) {
        created = std::make_shared<HeroAction_List>(
            std::vector<HeroActionPtr>{std::make_shared<HeroAction_Wait>(0.1f), created});
    }
    if (!created) {
        if (callback) callback(IHeroAction::Result::Canceled);
        return;
    }
    runHeroAction(std::move(created), std::move(callback));
}

// The previous action is cancelled before the new one is stored, so its callback runs first. A
// null action returns without calling the callback; runHeroActionByName deals with that case
// before coming here.
void Hero3D::runHeroAction(HeroActionPtr action, IHeroAction::Callback callback) {
    if (!action) return;
    if (activeAction_) cancelActiveAction();
    // Stored before start, because an action may finish inside start, and its callback then has to
    // find it here to clear it.
    activeAction_ = action;
    action->setTargetHero(this);
    // The callback holds the action weakly, since a strong pointer stored inside the action would
    // keep it alive through itself.
    action->start([self = engine::Ref<Hero3D>(this), started = std::weak_ptr<IHeroAction>(action),
                   callback = std::move(callback)](IHeroAction::Result result) {
        // Clears the field only if it still holds this action: one that ends late must not remove
        // its successor.
        if (self && self->activeAction_ == started.lock()) self->activeAction_.reset();
        if (callback) callback(result);
    });
}

void Hero3D::cancelActiveAction() {
    // The action first, so that a walk it runs ends as cancelled rather than failed.
    if (HeroActionPtr running = std::exchange(activeAction_, nullptr)) running->cancel();
    if (walkContorller) walkContorller->cancelCurrentWalking();
}

// Reactions without requirements always qualify. The others need an object, a walk controller and
// a point of the graph closer to the object than kObjectReachDistance. The distance is measured
// from that point, not from where the character stands now.
std::vector<std::string> Hero3D::getReactionsAbleToPerform(const SerObject* object,
                                                           ClickActionCategory category) const {
    std::vector<std::string> result;
    const auto found = supportedReactions_.find(category);
    if (found == supportedReactions_.end()) return result;
    std::vector<std::string> needObject;
    for (const std::string& name : found->second) {
        const auto registered = supportedActions_.find(name);
        if (registered == supportedActions_.end()) continue;
        if (registered->second.type == HeroActionType::NoRequirements) {
            result.push_back(name);
        } else {
            needObject.push_back(name);
        }
    }
    if (object && !needObject.empty() && walkContorller) {
        if (const std::optional<GraphPoint> point = walkContorller->getNearestPointCoordinates(*object)) {
            const engine::Vector3 d = object->position - point->point;
            if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kObjectReachDistance) {
                result.insert(result.end(), needObject.begin(), needObject.end());
            }
        }
    }
    return result;
}

void Hero3D::onWorldObjectClick(const SerObjectPtr& object, ClickActionCategory category, CallbackSuccess callback) {
    if (shouldBeIdle_) {
        if (callback) callback(false);
        return;
    }
    // Only the animation, prop, speed and sound are reset here, and this happens even if no
    // reaction is found afterwards. The active action itself is cancelled in runHeroAction once a
    // new one replaces it.
    if (isBusy()) resetActions();
    const std::vector<std::string> reactions = getReactionsAbleToPerform(object.get(), category);
    if (reactions.empty()) {
        if (callback) callback(false);
        return;
    }
    const std::string name = URandom::getArrayRandomElement(reactions);
    runHeroActionByName(name, HeroActionParameter{object},
                        [name, heroId = id_, callback = std::move(callback)](IHeroAction::Result result) {
                            // The name and id are captured by value, so the message can be written
                            // even if the character is gone. The caller gets true for Success
                            // only; Canceled and Failed both become false.
                            if (result == IHeroAction::Result::Failed) {
                                engine::Log::log(fmt::format("Click Action {} failed for hero {}", name, heroId));
                            }
                            if (callback) callback(result == IHeroAction::Result::Success);
                        });
}

void Hero3D::onSelfAction(const std::string& name, CallbackSuccess callback) {
    runHeroActionByName(name, HeroActionParameter{}, [callback = std::move(callback)](IHeroAction::Result result) {
        if (callback) callback(result == IHeroAction::Result::Success);
    });
}

// Says that the category is registered, not that a reaction is possible now: an object out of
// reach can still leave onWorldObjectClick without one, and it then reports false.
bool Hero3D::canReactToAction(ClickActionCategory category) const {
    return !shouldBeIdle_ && supportedReactions_.contains(category);
}

// Empty while the character has to stay idle. Since canReactToAction is false then too, the
// planner finds no activity for it.
std::vector<std::string> Hero3D::getSelfPerformingActions() const {
    if (shouldBeIdle_) return {};
    return selfPerformingAction_;
}

// Busy means an active action or an animator away from the resting state, so an animation that
// outlasts its action still counts. Without an animator only the action decides.
bool Hero3D::isBusy() const {
    const anim::Animator* states = animator();
    return (states && !states->isCurrent(defaultAnimationState_)) || activeAction_ != nullptr;
}

bool Hero3D::isWalking() const {
    return walkContorller && walkContorller->isWalking();
}

// Returns the character to rest but leaves the active action and the current walk to
// cancelActiveAction.
void Hero3D::resetActions() {
    anim::Animator* states = animator();
    if (states && gameObject().activeInHierarchy() &&
        (!states->isCurrent(defaultAnimationState_) || states->isInTransition())) {
        states->crossFadeInFixedTime(defaultAnimationState_, TRANSITION_TIME_TO_DEFAULT_STATE);
    }
    // A state still waiting for its frame would otherwise play after the reset.
    hasPendingAnimation_ = false;
    whenToWalk = WalkMode::WhenNotBusy;
    // A value of -1 takes the temporary speed away, as in removeTemporarySpeed.
    if (walkContorller) walkContorller->setTemporarySpeed(-1.0f);
    // An empty template name removes the prop in hand.
    addObjectToHook({});
    resetActionsOnWalkStart = true;
    if (walkContorller && walkContorller->audioSource) {
        walkContorller->audioSource->stop();
        walkContorller->audioSource->setClip(nullptr);
    }
    // Called last, so it runs with the common state already reset and can adjust it.
    onResetActions();
}

engine::GameObject* Hero3D::addObjectToHook(const std::string& propTemplate) {
    // The same prop is kept if it still exists, and an empty request with nothing held does
    // nothing. A prop destroyed elsewhere fails the second test and is made again.
    if (propTemplate == activeObjectInHookSource_ && (propTemplate.empty() || activeObjectInHook_)) {
        return activeObjectInHook_.get();
    }
    if (activeObjectInHook_) engine::destroy(activeObjectInHook_.get());
    activeObjectInHook_.reset();
    // Cleared before the new prop is made, so after a failure the same name is tried again next
    // time rather than taken as already held.
    activeObjectInHookSource_.clear();
    if (propTemplate.empty()) return nullptr;
    engine::GameObject* hand = hookPoint ? hookPoint.get() : &gameObject();
    const auto made = engine::Engine::current().templates().instantiate(propTemplate, hand);
    if (!made) {
        engine::Log::warning(fmt::format("Hero {}: no prop template {}", gameObject().name(), propTemplate));
        return nullptr;
    }
    made->root->transform().setLocalPosition(engine::Vector3::zero());
    activeObjectInHook_ = made->root;
    activeObjectInHookSource_ = propTemplate;
    return made->root;
}

// Acts only on a change, so repeating the same value does not interrupt an animation. Lifting the
// order starts nothing by itself.
void Hero3D::setShouldBeIdle(bool value) {
    if (shouldBeIdle_ == value) return;
    shouldBeIdle_ = value;
    if (value) resetActions();
}

void Hero3D::hideTemporary() {
    if (isTemporaryHidden_) return;
    isTemporaryHidden_ = true;
    // Must come before the object is switched off, because resetActions starts the fade to the
    // resting state only while the object is active.
    resetActions();
    gameObject().setActive(false);
}

void Hero3D::cancelTemporaryHidden() {
    if (!isTemporaryHidden_) return;
    isTemporaryHidden_ = false;
    gameObject().setActive(true);
}

// No name means a return to rest. A positive time fades at once; zero or less leaves the state to
// update. A state already current is not restarted.
void Hero3D::playAnimation(const std::optional<std::string>& name, float transitionTime) {
    if (!name) {
        resetActions();
        return;
    }
    anim::Animator* states = animator();
    if (!states || !gameObject().activeInHierarchy()) return;
    const int hash = anim::Animator::StringToHash(*name);
    if (states->isCurrent(hash)) return;
    if (transitionTime > 0.0f) {
        states->crossFadeInFixedTime(hash, transitionTime);
    } else {
        startPlaying(hash);
    }
}

bool Hero3D::isStateActive(int hash) const {
    const anim::Animator* states = animator();
    return states && states->isCurrent(hash);
}

// Holds a single request: a second one before the next update replaces the first.
void Hero3D::startPlaying(int hash) {
    hasPendingAnimation_ = true;
    nextAnimationHashId_ = hash;
}

void Hero3D::update() {
    anim::Animator* states = animator();
    // Waits for a running transition to end. Until then, or while there is no animator, the
    // request stays pending, unless resetActions drops it.
    if (hasPendingAnimation_ && states && !states->isInTransition()) {
        hasPendingAnimation_ = false;
        states->play(nextAnimationHashId_);
    }
}

void Hero3D::setTemporarySpeed(float speed) {
    if (walkContorller) walkContorller->setTemporarySpeed(speed);
}

void Hero3D::removeTemporarySpeed() {
    setTemporarySpeed(-1.0f);
}

// Reports false when there is no remark service or the batch yields no remark; otherwise
// showOneDialogNearMe reports the result.
void Hero3D::showDialogNearMe(const std::string& batchId, CallbackSuccess callback) {
    ICharacterRemarks* remarks = ICharacterRemarks::current();
    std::optional<CharacterRemark> remark = remarks ? remarks->findRemark(batchId) : std::nullopt;
    if (!remark) {
        if (callback) callback(false);
        return;
    }
    showOneDialogNearMe(remark, std::move(callback));
}

void Hero3D::showOneDialogNearMe(const std::optional<CharacterRemark>& dialog, CallbackSuccess callback) {
    ICharacterRemarks* remarks = ICharacterRemarks::current();
    // The remark follows the character's map transform, so a character without one cannot show it
    // and reports false.
    IsoTransform* follow = walkContorller ? walkContorller->isoTr.get() : nullptr;
    if (!dialog || !remarks || !follow) {
        if (callback) callback(false);
        return;
    }
    remarks->showRemark(*dialog, *follow, [callback = std::move(callback)](bool shown) {
        if (callback) callback(shown);
    });
}

void Hero3D::centerCameraOn() {
    if (parent && walkContorller && walkContorller->isoTr) parent->centerCameraOn(*walkContorller->isoTr, true);
}

void Hero3D::rotateToFaceCamera() {
    if (walkContorller) walkContorller->rotateToFaceCamera();
}

// Cancelling first lets the action's callback run while the character can still be used. The
// listener is then removed, so the walk controller's signal does not keep it.
void Hero3D::onDestroy() {
    cancelActiveAction();
    if (walkContorller && subscribedToWalkStart_) walkContorller->signalOnWalkStart.removeListener(walkStartListener_);
}

}  // namespace bw
