#pragma once

#include <utility>

#include "platform/async/task.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_scene_loading_widget.h"

namespace bw {

// Awaits the work under the active scene's counted loading overlay, hidden again however the wait ends.
template <typename T>
async::Task<T> underLoadingOverlay(async::Task<T> work) {
    GameScene* scene = GameScene::activeScene();
    struct Shown {
        ISceneLoadingWidget* overlay;
        explicit Shown(ISceneLoadingWidget* widget) : overlay(widget) {
            if (overlay) overlay->show();
        }
        ~Shown() {
            if (overlay) overlay->hide();
        }
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;
    } shown(scene ? scene->loadingIndicator() : nullptr);
    co_return co_await std::move(work);
}

}  // namespace bw
