/*
 * Runs the fade as a routine that advances once a frame, then disposes of the previous scene. Only
 * one panel's alpha changes: the old one's if it stays on top, otherwise the new one's. The
 * disposal runs even when a panel was absent or vanished and the fade was skipped or cut short.
 */
#include "shell/scenes/scene_cross_fade.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/guarded_call.h"
#include "platform/ui/panel.h"
#include "shell/scenes/game_scene.h"

namespace bw {
namespace {

constexpr int kDepthBetweenScenes = 10;

}  // namespace

engine::Routine crossFadeScenes(engine::Ref<GameScene> previousScene, engine::Ref<GameScene> newScene) {
    float timePassed = 0.0f;
    const engine::Ref<ui::Panel> newPanel = newScene ? newScene->rootPanel() : nullptr;
    const engine::Ref<ui::Panel> oldPanel = previousScene ? previousScene->rootPanel() : nullptr;
    const bool inverse = previousScene && previousScene->stayOnTopWhenDisappear();
    if (newPanel && oldPanel) {
        // With the new panel at depth 0, the old one goes to 10 if it stays on top, otherwise to
        // -10.
        oldPanel->setDepth(newPanel->depth() + (inverse ? kDepthBetweenScenes : -kDepthBetweenScenes));
        while (timePassed < GameScene::kCrossFadeSeconds && newPanel && oldPanel) {
            const float shown = std::min(timePassed / GameScene::kCrossFadeSeconds, 1.0f);
            if (inverse) {
                oldPanel->setAlpha(1.0f - shown);
            } else {
                newPanel->setAlpha(shown);
            }
            co_await engine::WaitFrame{};
            timePassed += engine::Engine::current().time().deltaTime();
        }
        // The loop ends without drawing the last step, so the final alpha is set here.
        if (inverse && oldPanel) oldPanel->setAlpha(0.0f);
        if (!inverse && newPanel) newPanel->setAlpha(1.0f);
    }
    if (GameScene* previous = previousScene.get()) {
        // A failing hook must not keep the old scene alive.
        engine::callGuarded([previous] { previous->onBeforeDestroy(); });
        for (const engine::Ref<engine::GameObject>& popUp : previous->children()) engine::destroy(popUp.get());
        engine::destroy(&previous->gameObject());
    }
    // One more frame passes after the destroy calls before the awaiting code goes on.
    co_await engine::WaitFrame{};
}

}  // namespace bw
