#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/engine/vector3.h"

#include <memory>
#include <optional>
#include <vector>

namespace bw {

// A point of the walking graph with its weighted connections.
class GraphVertex : public JSONSupport {
public:
    struct Connection {
        int id = 0;
        float cost = 0.0f;
    };

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    // Replaces the cost of a known neighbour in place, else appends it.
    void setConnection(int neighbourId, float cost);
    // The projection of `position`, computed on first use.
    engine::Vector3 screenPosition();

    int ID = 0;                           // "i"
    engine::Vector3 position;             // "p", iso space
    int heroId = 0;                       // "h": the TrackHeroType of its walkers
    int minDay = 0;                       // "md": 0 means no bound
    int maxDay = 0;                       // "mxd": 0 means no bound
    bool visitorStopPoint = false;        // "vsp"
    bool isOnActiveWalkingPath = false;   // reserved by a walk in progress; never stored
    std::vector<Connection> connections;  // "c", in file order

private:
    std::optional<engine::Vector3> screenPosition_;
};

using GraphVertexPtr = std::shared_ptr<GraphVertex>;

}  // namespace bw
