#pragma once

#include "core/prizes/i_scene_prize_destinations.h"
#include "shell/fly/scene_fly_animation_viewer.h"

namespace bw {

class GameScene;

// The top panel and fly viewer of a scene, when it offers both.
struct ScenePrizes {
    ITopPanelPrizeDestinations* topPanel = nullptr;
    ISceneFlyAnimationViewer* viewer = nullptr;
    IScenePrizeDestinations* destinations = nullptr;

    bool canFly() const { return topPanel != nullptr && viewer != nullptr; }

    static ScenePrizes of(GameScene* scene);
    static ScenePrizes ofActiveScene();
};

}  // namespace bw
