/*
 * Connects the daily reward screens to the town map by filling their hooks with two functions. One
 * switches a decoration group to a given state, the other plays a custom task through the scene's
 * action viewer. Both receive a general GameScene and work when it is the town scene; otherwise
 * they log a warning or report false.
 */
#include "town/map/town_scene/daily_reward_town.h"

#include <string>

#include "platform/engine/log.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "town/map/choose_level_scene.h"
#include "town/map/data/ser_group.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {
namespace {

// The decoration's look changes at once, as a full transition without animation.
void transitToState(GameScene& scene, std::string_view groupName, std::string_view state) {
    // Each step passes null on, so a wrong scene, a missing renderer and an unknown group all end
    // in the one warning below.
    auto* town = dynamic_cast<ChooseLevelScene*>(&scene);
    WorldRenderer* renderer = town ? town->worldRenderer.get() : nullptr;
    SerGroup* group = renderer ? renderer->getStateGroup(std::string(groupName)) : nullptr;
    if (!group) {
        engine::Log::warning("[DecorDailyBonus] the town map has no group " + std::string(groupName));
        return;
    }
    TransitionConfig config = TransitionConfig::createDecorFullTransition();
    config.animationType = TransitionConfig::TransitionAnimationType::NoAnimation;
    config.redrawMode = TransitionConfig::RedrawMode::Skip;
    GroupTransitions::transitToState(*group, std::string(state), config, renderer->groupStage());
}

void playCustomTask(GameScene& scene, const std::string& taskId, std::function<void(bool)> done) {
    auto* town = dynamic_cast<ChooseLevelScene*>(&scene);
    if (!town || !town->actionViewer) {
        done(false);
        return;
    }
    // The animation may outlast the scene, so the callback holds a Ref and tests it. `done` is
    // called even when the scene is gone.
    const engine::Ref<ChooseLevelScene> held(town);
    town->actionViewer->startCustomTaskAnimation(taskId, [held, done = std::move(done)](bool played) {
        // Set before `done`, so that code run by it already sees the flag.
        if (ChooseLevelScene* shown = held.get()) shown->noNextTaskPopUp = true;
        done(played);
    });
}

}  // namespace

void DailyRewardTown::install() {
    DecorDailyBonusTown::current().transitToState = &transitToState;
    MultipleRewardedVideoRoute::customTaskPlayer() = &playCustomTask;
}

}  // namespace bw
