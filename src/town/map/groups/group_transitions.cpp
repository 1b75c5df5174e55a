/*
 * Switches a tree of decor groups between states and plays the matching show, hide, highlight and
 * darkening effects. A state change goes through performTransition, which either shows a timed
 * transition state first or goes straight to performSimpleTransition; that one draws or hides each
 * conditional group. The group functions walk down childGroups and childObjects to the overloads
 * for single objects, which run tweens on the scene nodes. GroupStage supplies the tween manager,
 * the drawer and the appear player, each of which may be absent. Tweens carry a tag for show and
 * hide or one for the highlight, so that either kind can be stopped alone.
 */
#include "town/map/groups/group_transitions.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <algorithm>

namespace bw::GroupTransitions {
namespace {

using Effect = SerGroup::AdditionalEffect;

// The object's scene node when it is drawn live (not baked).
IsoTransform* liveNode(SerObject& object) {
    // A baked object has no node of its own to animate, so the show, hide and highlight functions
    // below skip it on null.
    if (object.bakedNode) return nullptr;
    return object.objectTransform.get();
}

// A group without a list of states counts as visible in none.
bool visibleIn(const SerGroup& group, const std::string& stateId) {
    return group.visibleInStates && std::ranges::find(*group.visibleInStates, stateId) != group.visibleInStates->end();
}

// Tags every step of a chain, so that stopping by tag also stops the steps after the first.
TweenActionPtr tagged(TweenActionPtr chain, int tag) {
    for (TweenActionPtr step = chain; step; step = step->_nextAction) step->tag = tag;
    return chain;
}

void run(GroupStage& stage, IsoTransform& node, TweenActionPtr chain, int tag) {
    if (UTweenManager* tweens = stage.tweens.get())
        tweens->runAction(&node.tweenNode(), tagged(std::move(chain), tag), tag);
}

Vector2 screenPoint(const IsoTransform& node) {
    const engine::Vector3 screen = Isometric::IsoToScreen(node.Position());
    return {screen.x, screen.y};
}

void playTweenShow(IsoTransform& node, const TransitionConfig& config, GroupStage& stage) {
    UTweenable& tween = node.tweenNode();
    if (config.style == TransitionConfig::GroupAnimationStyle::ChooseDecorPreview) {
        // Two chains run side by side under one tag: the sprite is squashed to 0.85 of its height
        // and springs back, while the move below dips it and returns it.
        run(stage, node,
            UTweenAction::ScaleTo(0.15f, Vector2{1.0f, 0.85f})
                ->then(UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(0.3f, Vector2{1.0f, 1.0f}))),
            SerObject::DefaultActionTag);
        // Taken from the iso position, not from the tween's current one, so the move ends at the
        // proper place even when an earlier one was cut short.
        const Vector2 rest = screenPoint(node);
        const render::SpriteRenderer* sprite = node.sprite.get();
        const float halfHeight = sprite ? sprite->size.y * 0.5f : 0.0f;
        // A sprite 2 units high has a half height of 1 and dips by about 0.065.
        const Vector2 low{rest.x, rest.y + halfHeight * -0.06499994f};
        run(stage, node, UTweenAction::MoveTo(0.15f, low)->then(UTweenAction::MoveTo(0.15f, rest)),
            SerObject::DefaultActionTag);
        return;
    }
    // Only in Skip mode does the object start flat; otherwise it grows from whatever scale it has
    // now.
    if (config.redrawMode == TransitionConfig::RedrawMode::Skip) tween.setScale({1.0f, 0.0f});
    run(stage, node, UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(kShowTime, Vector2{1.0f, 1.0f})),
        SerObject::DefaultActionTag);
}

}  // namespace

void transitToState(SerGroup& group, const std::string& stateId, const TransitionConfig& config, GroupStage& stage) {
    if (stateId == group.currentState) return;
    // Set before the transition starts, because the timer of a transition state compares against
    // it and does nothing on a mismatch.
    group.currentState = stateId;
    performTransition(group, stateId, config, stage);
}

void performTransition(SerGroup& group, const std::string& stateId, const TransitionConfig& config, GroupStage& stage) {
    const std::string transitionStateId = SerGroup::createTransitionState(stateId);
    if (canPerformTransitionToTransitionState(group, transitionStateId, config.type)) {
        performTransitionToTransitionState(group, stateId, transitionStateId, stage);
        return;
    }
    // Clearing this also disarms a timer still waiting from an earlier transition state, which
    // returns when it finds none.
    group.currentTransitionState.reset();
    performSimpleTransition(group, stateId, config, stage);
}

bool canPerformTransitionToTransitionState(const SerGroup& group, const std::string& transitionStateId,
                                           TransitionConfig::AnimationType type) {
    return type == TransitionConfig::AnimationType::FullAnimation && group.transitionStates &&
           group.transitionStates->find(transitionStateId) != nullptr;
}

// Call only after canPerformTransitionToTransitionState has agreed: the transition table and its
// entry are dereferenced unchecked.
void performTransitionToTransitionState(SerGroup& group, const std::string& stateId,
                                        const std::string& transitionStateId, GroupStage& stage) {
    // A repeated request for the transition state already showing does not draw it again, but does
    // start another timer. The first timer to fire settles the group and clears the marker, and
    // the other then returns.
    if (group.currentTransitionState != transitionStateId) {
        group.currentTransitionState = transitionStateId;
        TransitionConfig showing = TransitionConfig::createDecorFullTransition();
        showing.animationType = TransitionConfig::TransitionAnimationType::ShowAnimationOnly;
        showing.redrawMode = TransitionConfig::RedrawMode::Redraw;
        performSimpleTransition(group, transitionStateId, showing, stage);
    }
    UTweenManager* tweens = stage.tweens.get();
    if (!tweens) return;
    const float* seconds = group.transitionStates->find(transitionStateId);
    // The stage and the tree belong to the map view, which also owns the tween manager: the timer ends with them.
    tweens->delayTime(*seconds, [&group, &stage, stateId] {
        // The group may have moved on to another state during the delay; settling now would bring
        // back the old one.
        if (group.currentState != stateId || !group.currentTransitionState) return;
        group.currentTransitionState.reset();
        TransitionConfig settled = TransitionConfig::createDecorSimpleTransition();
        settled.redrawMode = TransitionConfig::RedrawMode::Redraw;
        performSimpleTransition(group, stateId, settled, stage);
    });
}

void performSimpleTransition(SerGroup& group, const std::string& stateId, const TransitionConfig& config,
                             GroupStage& stage) {
    // An unconditional group is neither drawn nor hidden here, but the groups below it are still
    // visited.
    if (group.isConditionalGroup) {
        if (visibleIn(group, stateId)) {
            if (stage.drawer) stage.drawer->drawGroup(group, config);
        } else {
            hideGroup(group, config, stage);
        }
    }
    // A copy, so that the loop stays valid and the children stay alive if a call inside it changes
    // the group's list.
    const std::vector<SerGroupPtr> below = group.stateGroups;
    for (const SerGroupPtr& child : below) performSimpleTransition(*child, stateId, config, stage);
}

void hideGroup(SerGroup& group, const TransitionConfig& config, GroupStage& stage) {
    engine::GameObject* node = group.groupTransform.get();
    if (!node) return;
    if (config.animatesHide()) {
        // Running tweens are stopped before the hide starts, as stopping afterwards would cancel
        // the hide too. Scale and position are left alone, so the hide continues from what is on
        // screen.
        stopAnimations(group, false, stage);
        hideAnimation(group, config, stage);
    } else {
        // Restores full scale and the resting position, so that nothing half-animated remains on
        // the hidden nodes.
        stopAnimations(group, true, stage);
        node->setActive(false);
    }
    // Runs for both kinds of hide, so a group does not come back still pulsing.
    setHighlight(group, Effect::None, stage);
}

void ensureVisible(SerGroup& group, const TransitionConfig& config, GroupStage& stage) {
    engine::GameObject* node = group.groupTransform.get();
    if (!node) return;
    if (config.animatesShow()) {
        node->setActive(true);
        stopAnimations(group, false, stage);
        if (group.isConditionalGroup) showAnimation(group, config, stage);
    } else {
        // Needed before showImmediate, which does not touch the scale: an animated hide leaves its
        // objects at height 0.
        stopAnimations(group, true, stage);
        node->setActive(true);
        // An animated hide deactivates the objects' nodes, not the group's, so each object has to
        // be switched on again.
        if (group.isConditionalGroup) showImmediate(group);
    }
}

// Takes the whole subtree through childGroups without asking whether nested groups are visible in
// the state.
void showAnimation(SerGroup& group, const TransitionConfig& config, GroupStage& stage) {
    for (const SerGroupPtr& child : group.childGroups) showAnimation(*child, config, stage);
    for (const SerObjectPtr& object : group.childObjects) showAnimation(*object, config, stage);
}

void hideAnimation(SerGroup& group, const TransitionConfig& config, GroupStage& stage) {
    for (const SerGroupPtr& child : group.childGroups) hideAnimation(*child, config, stage);
    for (const SerObjectPtr& object : group.childObjects) hideAnimation(*object, config, stage);
}

void showImmediate(SerGroup& group) {
    for (const SerGroupPtr& child : group.childGroups) showImmediate(*child);
    for (const SerObjectPtr& object : group.childObjects) showImmediate(*object);
}

void stopAnimations(SerGroup& group, bool makeNormal, GroupStage& stage) {
    for (const SerGroupPtr& child : group.childGroups) stopAnimations(*child, makeNormal, stage);
    for (const SerObjectPtr& object : group.childObjects) stopAnimations(*object, makeNormal, stage);
}

// Groups not visible in the state are passed over, not cleared, and the walk continues below them.
void updateHighlight(SerGroup& group, const std::string& stateId, Effect effect, GroupStage& stage) {
    if (group.isConditionalGroup && visibleIn(group, stateId)) setHighlight(group, effect, stage);
    for (const SerGroupPtr& child : group.childGroups) updateHighlight(*child, stateId, effect, stage);
}

void setHighlight(SerGroup& group, Effect effect, GroupStage& stage) {
    // The whole subtree is skipped when this group already has the effect, so an object's own
    // highlight changed separately is not corrected here.
    if (effect == group.currentEffect) return;
    group.currentEffect = effect;
    for (const SerGroupPtr& child : group.childGroups) setHighlight(*child, effect, stage);
    for (const SerObjectPtr& object : group.childObjects) setHighlight(*object, effect, stage);
}

void setGroupBlack(SerGroup& group, bool black) {
    if (black == group.is_black) return;
    group.is_black = black;
    for (const SerGroupPtr& child : group.childGroups) setGroupBlack(*child, black);
    for (const SerObjectPtr& object : group.childObjects) setBlack(*object, black);
}

// A value of 0 switches a rule off. With blackUntilDay 3 the group is dark on day 2 and normal on
// day 3; with hideOnDay 5 it is drawn on day 4 and hidden from day 5.
void setDayId(SerGroup& group, int day, GroupStage& stage) {
    if (group.blackUntilDay != 0) setGroupBlack(group, day < group.blackUntilDay);
    if (group.hideOnDay != 0) {
        if (day < group.hideOnDay) {
            if (stage.drawer) stage.drawer->drawGroup(group, std::nullopt);
        } else {
            hideGroup(group, TransitionConfig::createDecorSimpleTransition(), stage);
        }
    }
    // Children come after their parent, so a child's own blackUntilDay overrides the colour passed
    // down.
    for (const SerGroupPtr& child : group.childGroups) setDayId(*child, day, stage);
}

void showAnimation(SerObject& object, const std::optional<TransitionConfig>& config, GroupStage& stage) {
    IsoTransform* node = liveNode(object);
    if (!node) return;
    const TransitionConfig shown = config.value_or(TransitionConfig::createDecorSimpleTransition());
    // A show during a hide ends the hide, its deactivation included.
    stopAnimations(object, false, stage);
    object.isHiding = false;
    node->gameObject().setActive(true);
    // The appear animation needs a full transition, a player and an animation on the object;
    // failing any of these, the plain tween is used.
    if (shown.type == TransitionConfig::AnimationType::FullAnimation && stage.appear &&
        object.getAnimationForType(MapAnimationType::AppearAnimation)) {
        // An earlier hide may have left the height at 0, and this path runs no scale tween to
        // restore it.
        node->tweenNode().setScale({1.0f, 1.0f});
        // The sprite stays off while the appear animation plays; its callback turns it on again.
        // If the player declines, it is turned on below and the tween takes over.
        setEnableSprite(object, false);
        engine::Ref<IsoTransform> held = node;
        const bool playing = stage.appear->playAppear(object, [&object, held] {
            if (held) setEnableSprite(object, true);
        });
        if (playing) return;
        setEnableSprite(object, true);
    }
    playTweenShow(*node, shown, stage);
}

void hideAnimation(SerObject& object, const TransitionConfig& config, GroupStage& stage) {
    IsoTransform* node = liveNode(object);
    if (!node) return;
    object.isHiding = true;
    // The preview style vanishes at once, without a tween.
    if (config.style == TransitionConfig::GroupAnimationStyle::ChooseDecorPreview) {
        node->gameObject().setActive(false);
        return;
    }
    engine::Ref<engine::GameObject> held = &node->gameObject();
    // The node is deactivated only after the flattening tween. Both steps share the tag, so
    // stopping by tag cancels the deactivation as well.
    run(stage, *node,
        UTweenAction::Ease(Easing::EaseIn(), UTweenAction::ScaleTo(kHideTime, Vector2{1.0f, 0.0f}))
            ->then(UTweenAction::CallFunc([held] {
                if (held) held->setActive(false);
            })),
        SerObject::DefaultActionTag);
}

void showImmediate(SerObject& object) {
    IsoTransform* node = liveNode(object);
    if (!node) return;
    object.isHiding = false;
    node->gameObject().setActive(true);
}

void stopAnimations(SerObject& object, bool makeNormal, GroupStage& stage) {
    IsoTransform* node = liveNode(object);
    if (!node) return;
    UTweenable& tween = node->tweenNode();
    if (UTweenManager* tweens = stage.tweens.get()) {
        tweens->stopAllActionsByTag(&tween, SerObject::DefaultActionTag);
        // The tag covers the tweens started here; the two field stops also catch moves and scales
        // running under other tags. A highlight tween changes colour under its own tag and keeps
        // running.
        tweens->stopAllActionsByField(&tween, UTweenAction::Field::Position);
        tweens->stopAllActionsByField(&tween, UTweenAction::Field::Scale);
    }
    if (!makeNormal) return;
    tween.setScale({1.0f, 1.0f});
    // Puts the node back at the projection of its iso position, undoing a dip that was
    // interrupted.
    tween.setPosition(screenPoint(*node));
}

void setHighlight(SerObject& object, Effect effect, GroupStage& stage) {
    IsoTransform* node = liveNode(object);
    if (!node) return;
    UTweenable& tween = node->tweenNode();
    // Every effect other than None gives the same pulse; None stops it and resets the brightness,
    // which may have been caught halfway.
    if (effect == Effect::None) {
        if (UTweenManager* tweens = stage.tweens.get())
            tweens->stopAllActionsByTag(&tween, SerObject::HighlightActionTag);
        tween.setColorSprite(1.0f);
        return;
    }
    // One second to grey and one back, so a pulse takes two seconds and repeats until stopped by
    // its tag.
    run(stage, *node,
        UTweenAction::RepeatForever(
            UTweenAction::ColorToSprite(1.0f, kHighlightGrey)->then(UTweenAction::ColorToSprite(1.0f, 1.0f))),
        SerObject::HighlightActionTag);
}

render::Color getBlackColor(bool black) {
    return black ? kDarkColor : render::Color::white();
}

void setBlack(SerObject& object, bool black) {
    if (black == object.is_black) return;
    object.is_black = black;
    // Looks at the transform directly, not through liveNode, because baked objects have to be
    // tinted too; a live sprite takes precedence over the baked node.
    if (IsoTransform* node = object.objectTransform.get(); node && node->sprite) {
        node->sprite->color = getBlackColor(black);
    } else if (object.bakedNode) {
        object.bakedNode->SetColor(getBlackColor(black));
    }
}

void setEnableSprite(SerObject& object, bool enabled) {
    if (IsoTransform* node = object.objectTransform.get(); node && node->sprite) node->sprite->setEnabled(enabled);
}

// The lift is applied in iso space, before the projection; the shift of 10 in z is applied to the
// projected result.
engine::Vector3 getIconPosition(const SerObject& object, float moveUp) {
    engine::Vector3 raised = object.position;
    raised.y += moveUp;
    engine::Vector3 screen = Isometric::IsoToScreen(raised);
    screen.z -= 10.0f;
    return screen;
}

int iconDepth(const SerObject& object) {
    // The cast truncates toward zero: an anchor x of 1.239 gives 123.
    return static_cast<int>(object.sortingAnchor.x * 100.0f);
}

}  // namespace bw::GroupTransitions
