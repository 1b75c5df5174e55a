/*
 * Builds the objects of a map view under a root and hands the renderer the parts it works with.
 * The camera object carries the input, while the map object carries the baker, the renderer and
 * the tween manager.
 */
#include "town/map/town_scene/map_view_layout.h"

#include "platform/render/world_camera.h"
#include "shell/tween/u_tween_manager.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/camera/iso_input.h"

namespace bw {

WorldRenderer& addMapView(engine::GameObject& root, render::Color ground) {
    engine::GameObject* cameraObject = engine::GameObject::create("MapCamera", &root);
    cameraObject->addComponent<render::WorldCamera>()->backgroundColor = ground;
    auto* input = cameraObject->addComponent<IsoInput>();

    engine::GameObject* worldUI = engine::GameObject::create("World UI", &root);
    engine::GameObject* map = engine::GameObject::create("Map", &root);
    auto* baker = map->addComponent<IsoBacking>();
    auto* renderer = map->addComponent<WorldRenderer>();
    // The renderer gets its partners only here, after addComponent has returned, so nothing that
    // runs inside addComponent can count on these fields.
    renderer->input = input;
    renderer->baker = baker;
    renderer->tweenManager = map->addComponent<UTweenManager>();
    renderer->worldUIRoot = worldUI;
    return *renderer;
}

}  // namespace bw
