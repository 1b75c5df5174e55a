/*
 * Looks up a scene's prize targets by a dynamic cast; a null scene, or one without that interface,
 * gives all-null pointers, so canFly() is false.
 */
#include "screens/economy/currency_views/scene_prizes.h"

#include "shell/scenes/game_scene.h"

namespace bw {

ScenePrizes ScenePrizes::of(GameScene* scene) {
    ScenePrizes prizes;
    prizes.destinations = dynamic_cast<IScenePrizeDestinations*>(scene);
    if (prizes.destinations == nullptr) return prizes;
    prizes.topPanel = prizes.destinations->topPanelPrizeDestinations();
    prizes.viewer = prizes.destinations->flyAnimationViewer();
    return prizes;
}

ScenePrizes ScenePrizes::ofActiveScene() {
    return of(GameScene::activeScene());
}

}  // namespace bw
