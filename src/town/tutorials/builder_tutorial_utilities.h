#pragma once

#include <vector>

#include "core/utils/vector2.h"
#include "town/map/buildings/building_base.h"
#include "town/map/render/world_renderer.h"

namespace bw {

class ChooseLevelScene;
class IsoInput;

namespace engine {
class Transform;
}

// What the town lessons that point at a map building do with the drawn town: find the building, place an
// overlay over it, and hold the scene still while they run.
struct BuilderTutorialUtilities {
    // The renderer's buildings of type T, in their order.
    template <typename T>
    static std::vector<T*> getBuildingsByType(const WorldRenderer& worldRenderer);
    // The first building of type T, or none.
    template <typename T>
    static T* getBuildingByType(const WorldRenderer& worldRenderer);

    // The building's place on the map seen through the input's camera, in the target's local units. The origin
    // when the input has no camera or the target is not under a UI root.
    static Vector2 convertMapToScreenCoordinates(const engine::Transform& building, const IsoInput& input,
                                                 const engine::Transform& target);

    // Keeps the lower panel hidden, hides the characters and the level-up, zooms to `zoomLevel` and holds the
    // camera against drags and zooms.
    static void prepareSceneForTutorialStart(ChooseLevelScene& scene, float zoomLevel);
    // Undoes the start and clears the input's tutorial click filter.
    static void releaseSceneAfterTutorialEnd(ChooseLevelScene& scene);
};

template <typename T>
std::vector<T*> BuilderTutorialUtilities::getBuildingsByType(const WorldRenderer& worldRenderer) {
    std::vector<T*> found;
    for (const engine::Ref<BuildingBase>& building : worldRenderer.renderedBuildings) {
        if (T* typed = dynamic_cast<T*>(building.get())) found.push_back(typed);
    }
    return found;
}

template <typename T>
T* BuilderTutorialUtilities::getBuildingByType(const WorldRenderer& worldRenderer) {
    const std::vector<T*> found = getBuildingsByType<T>(worldRenderer);
    return found.empty() ? nullptr : found.front();
}

}  // namespace bw
