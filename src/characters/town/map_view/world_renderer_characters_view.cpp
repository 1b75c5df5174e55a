/*
 * Answers the characters' questions about the scene, the walking graph, the camera, the drawn
 * objects and the heroes, mostly by reading the world renderer at the moment of the call. Nothing
 * is kept here between calls. The renderer's world, input and task controller may be absent, and
 * such a call gets a neutral answer (null, zero, none, an empty list) or does nothing. Hero
 * templates come from the map configuration instead.
 */
#include "characters/town/map_view/world_renderer_characters_view.h"

#include "content/tasks/world_task_controller.h"
#include "map/camera/iso_input.h"
#include "map/map_config.h"
#include "map/render/world_renderer.h"
#include "map/world_state_info.h"

namespace bw {

engine::GameObject* WorldRendererCharactersView::sceneObject() {
    return &renderer_.gameObject();
}

// The world keeps ownership of the graph, so the raw pointer must not be held beyond the world's
// life.
Graph* WorldRendererCharactersView::walkingGraph() {
    return renderer_.world ? renderer_.world->graph.get() : nullptr;
}

const GraphAccessibility* WorldRendererCharactersView::graphAccessibility() {
    return renderer_.world ? renderer_.world->graphAccessibility.get() : nullptr;
}

// 0 is also the answer while there is no task controller.
int WorldRendererCharactersView::currentDayId() {
    return renderer_.mainTasksController ? renderer_.mainTasksController->getCurrentDayId() : 0;
}

std::optional<render::RectF> WorldRendererCharactersView::cameraRect() {
    if (!renderer_.input) return std::nullopt;
    return renderer_.input->getCameraSize();
}

std::optional<engine::Vector3> WorldRendererCharactersView::cameraPosition() {
    if (!renderer_.input) return std::nullopt;
    return renderer_.input->getCameraPosition();
}

void WorldRendererCharactersView::setCameraPosition(engine::Vector3 screenPosition, bool animate) {
    if (renderer_.input) renderer_.input->setCameraPosition(screenPosition, animate);
}

void WorldRendererCharactersView::centerCameraOn(const IsoTransform& object, bool animated) {
    if (renderer_.input) renderer_.input->centerCameraOn(object, animated);
}

SerObjectPtr WorldRendererCharactersView::getDrawnClickActionObject(int autoId) {
    // find, unlike operator[], adds no empty entry to the renderer's map when the id is not drawn.
    const auto found = renderer_.drawnClickActionObjects.find(autoId);
    return found == renderer_.drawnClickActionObjects.end() ? nullptr : found->second;
}

// The list is a copy, so the caller can go on iterating it when the renderer's map changes.
std::vector<SerObjectPtr> WorldRendererCharactersView::drawnClickActionObjects() {
    std::vector<SerObjectPtr> objects;
    objects.reserve(renderer_.drawnClickActionObjects.size());
    for (const auto& [id, object] : renderer_.drawnClickActionObjects) objects.push_back(object);
    return objects;
}

std::vector<std::pair<std::string, std::string>> WorldRendererCharactersView::heroSpawns() {
    if (!renderer_.world) return {};
    return {renderer_.world->heroSpawningPoints.begin(), renderer_.world->heroSpawningPoints.end()};
}

bool WorldRendererCharactersView::isHeroAllowed(const std::string& heroId) {
    const std::shared_ptr<IWorldStateInfo>& state = renderer_.worldState();
    // Without a world state no hero is held back.
    return !state || state->isHeroAllowed(heroId);
}

std::optional<std::string> WorldRendererCharactersView::heroTemplate(const std::string& heroId) {
    const MapConfig* config = MapConfig::Instance();
    if (!config || !config->heroes) return std::nullopt;
    const std::string* found = config->heroes->find(heroId);
    if (!found) return std::nullopt;
    // A copy, so the result does not depend on the life of the configuration's table.
    return *found;
}

}  // namespace bw
