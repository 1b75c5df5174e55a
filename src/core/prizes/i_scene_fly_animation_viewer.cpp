/*
 * Picks the default parent for flying items when the parameters are constructed: the active
 * scene's first root object, or null without roots.
 */
#include "core/prizes/i_scene_fly_animation_viewer.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace bw {

namespace {

engine::GameObject* activeSceneRoot() {
    const std::vector<engine::GameObject*> roots = engine::Engine::current().scenes().activeScene().rootObjects();
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace

ItemsFlyViewerParams::ItemsFlyViewerParams() : parent(activeSceneRoot()) {}

}  // namespace bw
