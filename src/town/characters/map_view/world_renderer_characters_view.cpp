/*
 * Answers the characters' questions about the map from the world renderer's state, read at each
 * call, so a change of world or input shows in the next answer. Parts of the renderer that may be
 * absent are tested first and lead to null, an empty result, a default or no action. Character
 * templates come from the map configuration instead, and the drawn rectangle also needs the window
 * size from the UI system.
 */
#include "town/characters/map_view/world_renderer_characters_view.h"

#include "platform/render/world_camera.h"
#include "platform/ui/ui_system.h"
#include "screens/story/tasks/world_task_controller.h"
#include "town/map/camera/iso_input.h"
#include "town/map/map_config.h"
#include "town/map/render/world_renderer.h"
#include "town/map/world_state_info.h"

#include <algorithm>
#include <cmath>

namespace bw {

engine::GameObject* WorldRendererCharactersView::sceneObject() {
    return &renderer_.gameObject();
}

Graph* WorldRendererCharactersView::walkingGraph() {
    return renderer_.world ? renderer_.world->graph.get() : nullptr;
}

const GraphAccessibility* WorldRendererCharactersView::graphAccessibility() {
    return renderer_.world ? renderer_.world->graphAccessibility.get() : nullptr;
}

// Day 0 stands in while there is no main task controller.
int WorldRendererCharactersView::currentDayId() {
    return renderer_.mainTasksController ? renderer_.mainTasksController->getCurrentDayId() : 0;
}

std::optional<render::RectF> WorldRendererCharactersView::cameraRect() {
    if (!renderer_.input) return std::nullopt;
    return renderer_.input->getCameraSize();
}

std::optional<render::RectF> WorldRendererCharactersView::drawnRect() {
    const IsoInput* input = renderer_.input.get();
    const auto* camera = input ? input->getComponent<render::WorldCamera>() : nullptr;
    const ui::UiSystem* screen = ui::UiSystem::tryCurrent();
    // Without a world camera or UI system the visible rectangle is the answer, which is itself
    // none when there is no input.
    if (!camera || !screen) return cameraRect();
    const render::PixelSize window = screen->screenSize();
    const render::OrthographicCamera projection = camera->projection(window);
    // Two opposite window corners are enough to span the drawn area.
    const render::Vec2 a = projection.screenToWorld({0.0f, 0.0f});
    const render::Vec2 b =
        projection.screenToWorld({static_cast<float>(window.width), static_cast<float>(window.height)});
    // The second corner may have the smaller coordinate on an axis, so the minimum and the
    // absolute difference keep the size from going negative. Corners (-5, 3) and (5, -3) give x
    // -5, y -3, width 10 and height 6.
    return render::RectF{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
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

// An id that isn't drawn now gives null.
SerObjectPtr WorldRendererCharactersView::getDrawnClickActionObject(int autoId) {
    const auto found = renderer_.drawnClickActionObjects.find(autoId);
    return found == renderer_.drawnClickActionObjects.end() ? nullptr : found->second;
}

// The result is a snapshot: the caller can walk it even if the renderer's table changes meanwhile.
std::vector<SerObjectPtr> WorldRendererCharactersView::drawnClickActionObjects() {
    std::vector<SerObjectPtr> objects;
    objects.reserve(renderer_.drawnClickActionObjects.size());
    for (const auto& [id, object] : renderer_.drawnClickActionObjects) objects.push_back(object);
    return objects;
}

std::vector<std::pair<std::string, std::string>> WorldRendererCharactersView::heroSpawns() {
    if (!renderer_.world) return {};
    // Copies the table's pairs into a vector, so the result doesn't depend on the world staying
    // loaded.
    return {renderer_.world->heroSpawningPoints.begin(), renderer_.world->heroSpawningPoints.end()};
}

bool WorldRendererCharactersView::isHeroAllowed(const std::string& heroId) {
    const std::shared_ptr<IWorldStateInfo>& state = renderer_.worldState();
    // With no world state there is nothing to forbid a character, so each one is allowed.
    return !state || state->isHeroAllowed(heroId);
}

std::optional<std::string> WorldRendererCharactersView::heroTemplate(const std::string& heroId) {
    const MapConfig* config = MapConfig::Instance();
    if (!config || !config->heroes) return std::nullopt;
    const std::string* found = config->heroes->find(heroId);
    // An unknown id gives none, just like a missing configuration or character table; a found name
    // is returned as a copy, not as a pointer into the configuration.
    if (!found) return std::nullopt;
    return *found;
}

}  // namespace bw
