#pragma once

#include "platform/engine/vector3.h"
#include "platform/render/geometry.h"
#include "town/map/data/ser_object.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bw {

class Graph;
class GraphAccessibility;
class IsoTransform;

namespace engine {
class GameObject;
}

// What the town's characters need of the map view that owns them. The map renderer fills it.
class ICharactersMapView {
public:
    virtual ~ICharactersMapView() = default;

    // The object the characters are placed under; it also hosts their timers and the planning loop.
    virtual engine::GameObject* sceneObject() = 0;
    // The walking graph and its per-edge lists of usable objects; none while the map has none.
    virtual Graph* walkingGraph() = 0;
    virtual const GraphAccessibility* graphAccessibility() = 0;
    // The story day of the main world's tasks.
    virtual int currentDayId() = 0;

    // The camera: its visible rectangle in screen space and its position; none without a map camera.
    virtual std::optional<render::RectF> cameraRect() = 0;
    // What the map camera draws over the whole window, in screen space (the visible rectangle may be narrower: it
    // keeps to the safe area); none without a map camera.
    virtual std::optional<render::RectF> drawnRect() = 0;
    virtual std::optional<engine::Vector3> cameraPosition() = 0;
    virtual void setCameraPosition(engine::Vector3 screenPosition, bool animate) = 0;
    virtual void centerCameraOn(const IsoTransform& object, bool animated) = 0;

    // The drawn map object with the click-action id, or none; all drawn click-action objects in table order.
    virtual SerObjectPtr getDrawnClickActionObject(int autoId) = 0;
    virtual std::vector<SerObjectPtr> drawnClickActionObjects() = 0;

    // The drawn world's spawning table (character id, track id) and whether its state lets a character appear.
    virtual std::vector<std::pair<std::string, std::string>> heroSpawns() = 0;
    virtual bool isHeroAllowed(const std::string& heroId) = 0;

    // The object template of a character id (the map configuration's character templates); none when missing.
    virtual std::optional<std::string> heroTemplate(const std::string& heroId) = 0;
};

}  // namespace bw
