/*
 * Previews and saves states of one map group by passing each change to GroupTransitions. Every
 * call looks the group up again by its id, so no group pointer outlives a call. A preview runs a
 * transition only when the state differs and then sets the requested highlight. A save always runs
 * the full transition and ends with the highlight off.
 */
#include "town/map/town_scene/map_decor_group.h"

#include "town/map/data/ser_group.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/render/world_renderer.h"

namespace bw {
namespace {

SerGroup::AdditionalEffect groupEffect(DecorAdditionalEffect effect) {
    return effect == DecorAdditionalEffect::ColorHighlight ? SerGroup::AdditionalEffect::ColorHighlight
                                                           : SerGroup::AdditionalEffect::None;
}

}  // namespace

MapDecorGroup::MapDecorGroup(WorldRenderer& renderer, std::string groupId)
    : renderer_(&renderer), groupId_(std::move(groupId)) {}

SerGroup* MapDecorGroup::group() const {
    WorldRenderer* renderer = renderer_.get();
    return renderer ? renderer->getStateGroup(groupId_) : nullptr;
}

std::string MapDecorGroup::currentState() const {
    const SerGroup* shown = group();
    return shown ? shown->currentState : std::string();
}

void MapDecorGroup::setCurrentState(const std::string& state, DecorAdditionalEffect effect, DecorAnimationStyle style,
                                    bool animated) {
    SerGroup* shown = group();
    if (!shown) return;
    // Using renderer_ unchecked is fine here because group() returned a group, which it can do
    // only when the reference still resolves.
    GroupStage& stage = renderer_->groupStage();
    // Choosing the state already shown, say "b" over "b", skips the transition, but the highlight
    // below is still updated because the effect can change while the state stays the same.
    if (shown->currentState != state) {
        TransitionConfig config = TransitionConfig::createDecorTransition(
            style == DecorAnimationStyle::ChooseDecorPreview ? TransitionConfig::GroupAnimationStyle::ChooseDecorPreview
                                                             : TransitionConfig::GroupAnimationStyle::Default);
        config.animationType = TransitionConfig::getAnimationMode(animated);
        GroupTransitions::transitToState(*shown, state, config, stage);
    }
    GroupTransitions::updateHighlight(*shown, state, groupEffect(effect), stage);
}

void MapDecorGroup::saveState(const std::string& state) {
    SerGroup* shown = group();
    if (!shown) return;
    GroupStage& stage = renderer_->groupStage();
    TransitionConfig config = TransitionConfig::createDecorFullTransition();
    config.animationType = TransitionConfig::TransitionAnimationType::BothShowHideAnimation;
    config.redrawMode = TransitionConfig::RedrawMode::Redraw;
    // There is no comparison with the current state here, unlike in setCurrentState: a preview has
    // often put the group in this state already, and the full transition with its redraw has to
    // run even then.
    GroupTransitions::performTransition(*shown, state, config, stage);
    GroupTransitions::updateHighlight(*shown, state, SerGroup::AdditionalEffect::None, stage);
}

std::optional<std::string> MapDecorGroup::stateIconSprite(const std::string& state) const {
    const SerGroup* shown = group();
    return shown ? shown->getStateIconSprite(state) : std::nullopt;
}

}  // namespace bw
