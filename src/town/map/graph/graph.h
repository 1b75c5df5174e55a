#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "town/map/graph/graph_point.h"
#include "town/map/graph/graph_vertex.h"
#include "town/map/graph/track_hero_type.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bw {

// The walking graph of the town's characters: vertices with weighted connections, some named by track ids.
// Shared by every character of the map; only the reservations change while it is used.
class Graph : public JSONSupport {
public:
    enum class TraverseMode {
        PutToResultAndInvestigateNeighboors = 0,
        PutToResult = 1,
        InvestigateNeighboors = 2,
        None = 3,
    };
    using CanUseVertex = std::function<TraverseMode(const GraphVertex&)>;

    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // A later vertex with a known id replaces the earlier one in its place; a track naming no vertex is dropped.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    GraphVertexPtr getVertex(int id) const;
    // In insertion order.
    const std::vector<GraphVertexPtr>& getAllVertex() const { return vertices_; }
    GraphVertexPtr getVertexByTrackId(std::string_view trackId) const;
    std::vector<std::string> getTrackIdsForType(TrackHeroType type) const;
    const std::vector<std::pair<std::string, GraphVertexPtr>>& trackIds() const { return trackIds_; }

    // For the graph builder of the developer tools.
    GraphVertexPtr createVertex(engine::Vector3 position);
    void setTrackId(const std::string& trackId, const GraphVertexPtr& vertex);
    // Both become each other's neighbours at the cost of their distance; nothing for one vertex.
    void connectVertex(GraphVertex& a, GraphVertex& b);

    // Clears the reservation of every vertex.
    void releaseTrack();
    // Not reserved, within its days on `currentDay`, and serving exactly this kind of walker.
    bool isVertexActive(const GraphVertex& v, TrackHeroType heroType) const;
    // The point of the edges of the active vertices strictly within `search_distance` of `p` that lies nearest
    // to it; none without such a vertex or when none of them has a connection.
    std::optional<GraphPoint> getNearestPoint(engine::Vector3 p, TrackHeroType heroType, float search_distance) const;
    // Depth first from the initial vertices over the active ones, as the filter decides per vertex.
    std::vector<GraphVertexPtr> traverseGraph(const std::vector<GraphVertexPtr>& initialVertices,
                                              TrackHeroType heroType, const CanUseVertex& filter = {}) const;
    // One point per edge whose both ends are in the list: `a` the first end met, `point` the other end.
    static std::vector<GraphPoint> convertGraphVerticesIntoConnectedPoints(const std::vector<GraphVertexPtr>& vertices);
    // Sets `currentDay` and runs a fresh path search.
    std::optional<GraphTrace> buildTrace(const std::optional<GraphPoint>& startPoint,
                                         const std::optional<GraphPoint>& endPoint, int dayId, TrackHeroType heroType);

    // The vertex's place in insertion order, for searches that keep per-vertex tables.
    std::optional<std::size_t> indexOf(int id) const {
        if (id < 0 || id >= kDenseIds) return hashedIndexOf(id);
        const auto at = static_cast<std::size_t>(id);
        if (at < denseIndex_.size() && denseIndex_[at] >= 0) return static_cast<std::size_t>(denseIndex_[at]);
        return std::nullopt;
    }

    int currentDay = 0;
    int nextId = 1;

private:
    void putVertex(GraphVertexPtr vertex);
    std::optional<std::size_t> hashedIndexOf(int id) const;

    // Places of the ids below kDenseIds by id (-1: none), of the others by hash.
    static constexpr int kDenseIds = 1 << 16;
    std::vector<GraphVertexPtr> vertices_;
    std::vector<std::int32_t> denseIndex_;
    std::unordered_map<int, std::size_t> index_;
    std::vector<std::pair<std::string, GraphVertexPtr>> trackIds_;
};

}  // namespace bw
