#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "town/map/data/ser_group.h"
#include "town/map/data/ser_object.h"
#include "town/map/groups/transition_config.h"

#include <optional>
#include <string>

namespace bw {

class UTweenManager;

// What the state changes need of the map view that draws the tree.
class IGroupDrawer {
public:
    virtual ~IGroupDrawer() = default;
    // Draws a group not drawn yet; makes a drawn one visible (ensureVisible).
    virtual void drawGroup(SerGroup& group, const std::optional<TransitionConfig>& config) = 0;
};

// Plays an object's skeletal appear animation; false when it has no valid clip (the tween show is used).
class IAppearAnimation {
public:
    virtual ~IAppearAnimation() = default;
    virtual bool playAppear(SerObject& object, CallbackVoid ended) = 0;
};

// The map view's side of the state changes: its drawer, its tween manager, its appear animations.
struct GroupStage {
    IGroupDrawer* drawer = nullptr;
    engine::Ref<UTweenManager> tweens;
    IAppearAnimation* appear = nullptr;
};

// Group states and their transitions on a drawn map tree: which looks show and hide with which animation, the
// transition state shown for a while before the final look, highlight, darkening and hiding by story day.
namespace GroupTransitions {

inline constexpr render::Color kDarkColor = render::Color::fromBytes(80, 80, 80, 255);
inline constexpr float kHighlightGrey = 0.78431374f;
inline constexpr float kShowTime = 1.2f;
inline constexpr float kHideTime = 0.5f;

void transitToState(SerGroup& group, const std::string& stateId, const TransitionConfig& config, GroupStage& stage);
void performTransition(SerGroup& group, const std::string& stateId, const TransitionConfig& config, GroupStage& stage);
bool canPerformTransitionToTransitionState(const SerGroup& group, const std::string& transitionStateId,
                                           TransitionConfig::AnimationType type);
void performTransitionToTransitionState(SerGroup& group, const std::string& stateId,
                                        const std::string& transitionStateId, GroupStage& stage);
void performSimpleTransition(SerGroup& group, const std::string& stateId, const TransitionConfig& config,
                             GroupStage& stage);
void hideGroup(SerGroup& group, const TransitionConfig& config, GroupStage& stage);
void ensureVisible(SerGroup& group, const TransitionConfig& config, GroupStage& stage);

// On every own object, after the same on every child group.
void showAnimation(SerGroup& group, const TransitionConfig& config, GroupStage& stage);
void hideAnimation(SerGroup& group, const TransitionConfig& config, GroupStage& stage);
void showImmediate(SerGroup& group);
void stopAnimations(SerGroup& group, bool makeNormal, GroupStage& stage);

void updateHighlight(SerGroup& group, const std::string& stateId, SerGroup::AdditionalEffect effect, GroupStage& stage);
void setHighlight(SerGroup& group, SerGroup::AdditionalEffect effect, GroupStage& stage);
void setGroupBlack(SerGroup& group, bool black);
void setDayId(SerGroup& group, int day, GroupStage& stage);

// Objects: a baked object (with a node) or one not drawn ignores show, hide, stop and highlight.
void showAnimation(SerObject& object, const std::optional<TransitionConfig>& config, GroupStage& stage);
void hideAnimation(SerObject& object, const TransitionConfig& config, GroupStage& stage);
void showImmediate(SerObject& object);
void stopAnimations(SerObject& object, bool makeNormal, GroupStage& stage);
void setHighlight(SerObject& object, SerGroup::AdditionalEffect effect, GroupStage& stage);
// Darkens a drawn object's sprite, else its baked node.
void setBlack(SerObject& object, bool black);
render::Color getBlackColor(bool black);
void setEnableSprite(SerObject& object, bool enabled);

// Icon placement: the object's position raised by `moveUp` (iso y), projected, z lowered by 10.
engine::Vector3 getIconPosition(const SerObject& object, float moveUp);
// The icon widget depth for an object: its sorting anchor's x times 100, truncated.
int iconDepth(const SerObject& object);
// An icon's local z, lowered by 2000.
inline float iconZ(float z) {
    return z - 2000.0f;
}

}  // namespace GroupTransitions

}  // namespace bw
