#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "town/map/data/ser_camera_border_info.h"
#include "town/map/data/ser_group.h"
#include "town/map/graph/graph.h"
#include "town/map/graph/graph_accessibility.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace bw {

class WorldRenderer;

// The town map as read from the "world" file: the tree, the walking graph with its accessibility table and
// the camera borders, with indexes over the tree. The loaded world stays unchanged; each map view draws a clone.
class SerWorld : public JSONSupport {
public:
    SerWorld();
    SerWorld(const SerWorld&) = delete;
    SerWorld& operator=(const SerWorld&) = delete;

    // The world of a "world" document, or none after logging why it cannot be read (a missing required key is
    // named); nothing of a rejected file is kept.
    static std::shared_ptr<SerWorld> read(const JSONObject& obj);

    // Throws MapDataError for a missing required key; SerWorld::read is the logging form.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    // A copy of the tree with fresh run-time state; the graph (its reservations cleared), the accessibility
    // table and the borders are shared.
    std::shared_ptr<SerWorld> clone() const;
    // Indexes the state groups, cloud groups and objects with ids of the tree; a later duplicate id wins.
    void rebuildReferences();

    SerGroupPtr root;                                                      // "root"
    std::shared_ptr<Graph> graph;                                          // "graph"
    std::shared_ptr<const GraphAccessibility> graphAccessibility;          // "graphAccessibility"
    std::shared_ptr<const std::vector<SerCameraBorderInfo>> cameraBorder;  // "camera"

    // Run time.
    engine::Ref<engine::GameObject> worldTransform;
    WorldRenderer* worldRenderer = nullptr;
    std::unordered_map<std::string, SerGroupPtr> stateGroups;
    std::unordered_map<std::string, SerObjectPtr> idObjects;
    std::vector<SerGroupPtr> cloudGroups;
    // State-group id to state id, and character id to walking-track id; filled by the renderer.
    std::map<std::string, std::string> worldState;
    std::map<std::string, std::string> heroSpawningPoints;
};

}  // namespace bw
