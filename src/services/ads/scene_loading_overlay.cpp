/*
 * Finds the active scene's loading widget afresh on each call, so nothing is kept between showing
 * and hiding the overlay.
 */
#include "services/ads/scene_loading_overlay.h"

#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_scene_loading_widget.h"

namespace bw {

void setSceneLoadingOverlay(bool shown) {
    GameScene* scene = GameScene::activeScene();
    ISceneLoadingWidget* overlay = scene ? scene->loadingIndicator() : nullptr;
    if (!overlay) return;
    if (shown)
        overlay->show();
    else
        overlay->hide();
}

}  // namespace bw
