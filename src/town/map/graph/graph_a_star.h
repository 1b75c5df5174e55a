#pragma once

#include "town/map/graph/graph_point.h"
#include "town/map/graph/track_hero_type.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace bw {

class Graph;

// One A* path search over the walking graph, from both ends of the start point's edge to either end of the end
// point's edge, through the vertices active for the walker. Make a fresh search for every request.
class GraphAStar {
public:
    explicit GraphAStar(Graph& graph) : graph_(graph) {}

    // None without both points or without a route; an empty track when both lie on one edge. A best route of
    // length 0 (both points on one vertex) gives that vertex as the track.
    std::optional<GraphTrace> buildTrace(const std::optional<GraphPoint>& startPoint,
                                         const std::optional<GraphPoint>& endPoint, TrackHeroType heroType);

private:
    static constexpr int kNone = -1;

    // Per vertex, by its place in the graph's table.
    struct Node {
        bool closed = false;
        bool hasScore = false;
        int openSlot = kNone;
        int cameFrom = kNone;
        float gScore = 0.0f;
        float fScore = 0.0f;
    };

    // The open set iterates in insertion order, except that an insertion takes the most recently freed slot.
    void open(int vertex);
    void closeOpen(int vertex);
    int lowestOpen() const;
    float heuristic(int vertex) const;
    void offerRoute(int vertex);
    GraphTrace traceOfBestRoute() const;

    Graph& graph_;
    GraphPoint start_;
    GraphPoint end_;
    std::vector<Node> nodes_;
    std::vector<int> openSlots_;  // vertex per slot, kNone when free
    std::vector<int> freeSlots_;
    std::size_t openCount_ = 0;
    std::optional<int> endA_;
    std::optional<int> endB_;
    float shortestRoute_ = -1.0f;
    int shortestLast_ = kNone;
};

}  // namespace bw
