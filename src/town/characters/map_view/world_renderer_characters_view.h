#pragma once

#include "town/characters/map_view/characters_map_view.h"

namespace bw {

class WorldRenderer;

// The town's characters over a drawn map view: its object, the drawn world's walking graph, spawning table and
// state, its main tasks' day, its map camera and its drawn clickable objects; the character templates come
// from the map configuration.
class WorldRendererCharactersView final : public ICharactersMapView {
public:
    explicit WorldRendererCharactersView(WorldRenderer& renderer) : renderer_(renderer) {}

    engine::GameObject* sceneObject() override;
    Graph* walkingGraph() override;
    const GraphAccessibility* graphAccessibility() override;
    int currentDayId() override;
    std::optional<render::RectF> cameraRect() override;
    std::optional<render::RectF> drawnRect() override;
    std::optional<engine::Vector3> cameraPosition() override;
    void setCameraPosition(engine::Vector3 screenPosition, bool animate) override;
    void centerCameraOn(const IsoTransform& object, bool animated) override;
    SerObjectPtr getDrawnClickActionObject(int autoId) override;
    std::vector<SerObjectPtr> drawnClickActionObjects() override;
    std::vector<std::pair<std::string, std::string>> heroSpawns() override;
    bool isHeroAllowed(const std::string& heroId) override;
    std::optional<std::string> heroTemplate(const std::string& heroId) override;

    WorldRenderer& renderer() const { return renderer_; }

private:
    WorldRenderer& renderer_;
};

}  // namespace bw
