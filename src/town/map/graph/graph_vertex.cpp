/*
 * Reads and writes one graph vertex as JSON, and keeps its connections unique per neighbour.
 * Reading replaces the connections but keeps the old position when "p" is absent.
 */
#include "town/map/graph/graph_vertex.h"

#include "town/map/data/ser_object.h"
#include "town/map/iso/isometric.h"

namespace bw {

void GraphVertex::fromJSON(const JSONObject& obj) {
    ID = obj.getInt("i");
    if (const auto point = obj.getObject("p")) position = SerObject::vector3FromJson(*point);
    visitorStopPoint = obj.getBool("vsp");
    minDay = obj.getInt("md");
    maxDay = obj.getInt("mxd");
    heroId = obj.getInt("h");
    connections.clear();
    if (const auto list = obj.getArray("c")) {
        for (int i = 0; i < list->Count(); ++i) {
            const std::optional<JSONArray> pair = list->getArray(i);
            if (!pair || pair->Count() < 2) continue;
            // Going through setConnection means a neighbour listed twice keeps its first place and
            // takes the last cost.
            setConnection(pair->getInt(0), pair->getFloat(1));
        }
    }
}

JSONObject GraphVertex::toJSON() const {
    JSONObject obj;
    obj.set("i", static_cast<std::int32_t>(ID));
    obj.set("p", SerObject::vector3ToJson(position));
    // Flags and bounds are written only when set, so an ordinary vertex is stored as just "i", "p"
    // and "c".
    if (visitorStopPoint) obj.set("vsp", true);
    if (minDay > 0) obj.set("md", static_cast<std::int32_t>(minDay));
    if (maxDay > 0) obj.set("mxd", static_cast<std::int32_t>(maxDay));
    if (heroId > 0) obj.set("h", static_cast<std::int32_t>(heroId));
    JSONArray list;
    for (const Connection& connection : connections) {
        json::NodePtr pair = json::Node::makeArray();
        pair->asArray()->push_back(json::toNode(static_cast<std::int32_t>(connection.id)));
        pair->asArray()->push_back(json::toNode(connection.cost));
        list.root()->asArray()->push_back(std::move(pair));
    }
    obj.set("c", list);
    return obj;
}

// A linear search, which keeps the connections in the order they were first added.
void GraphVertex::setConnection(int neighbourId, float cost) {
    for (Connection& connection : connections) {
        if (connection.id == neighbourId) {
            connection.cost = cost;
            return;
        }
    }
    connections.push_back({neighbourId, cost});
}

engine::Vector3 GraphVertex::screenPosition() {
    // Computed once and never refreshed, so `position` has to be final before the first call.
    if (!screenPosition_) screenPosition_ = Isometric::IsoToScreen(position);
    return *screenPosition_;
}

}  // namespace bw
