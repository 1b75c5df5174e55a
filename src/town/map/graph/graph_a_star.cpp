/*
 * Searches the graph for the cheapest way between two points that lie on edges. buildTrace checks
 * the points, seeds the open set with both ends of the start edge, then expands the lowest-scored
 * vertex again and again. Whenever an end vertex gets a score, offerRoute keeps the best complete
 * route seen so far, and traceOfBestRoute rebuilds it from the cameFrom links. Nodes are addressed
 * by their place in the graph's vertex table, so the graph's vertices must not change during a
 * search.
 */
#include "town/map/graph/graph_a_star.h"

#include "town/map/graph/graph.h"
#include "town/map/graph/graph_geometry.h"

namespace bw {

std::optional<GraphTrace> GraphAStar::buildTrace(const std::optional<GraphPoint>& startPoint,
                                                 const std::optional<GraphPoint>& endPoint, TrackHeroType heroType) {
    if (!startPoint || !endPoint) return std::nullopt;
    if (GraphPoint::isSameSegment(*startPoint, *endPoint)) return GraphTrace{*startPoint, *endPoint, {}};
    start_ = *startPoint;
    end_ = *endPoint;
    const auto indexOf = [this](const GraphVertexPtr& vertex) -> std::optional<int> {
        const std::optional<std::size_t> index = vertex ? graph_.indexOf(vertex->ID) : std::nullopt;
        // A point on a vertex no longer in the graph cannot be searched from or to.
        if (!index || graph_.getAllVertex()[*index] != vertex) return std::nullopt;
        return static_cast<int>(*index);
    };
    const std::optional<int> startA = indexOf(start_.a);
    const std::optional<int> startB = indexOf(start_.b);
    endA_ = indexOf(end_.a);
    endB_ = indexOf(end_.b);
    if (!startA || !startB || !endA_ || !endB_) return std::nullopt;

    const std::vector<GraphVertexPtr>& vertices = graph_.getAllVertex();
    nodes_.assign(vertices.size(), Node{});
    openSlots_.clear();
    freeSlots_.clear();
    openCount_ = 0;
    shortestRoute_ = -1.0f;
    shortestLast_ = kNone;

    // Start vertices are seeded without the activity test.
    for (const int seed : {*startA, *startB}) {
        Node& node = nodes_[seed];
        // A start point on a single vertex gives the same seed twice; the second is skipped.
        if (node.openSlot != kNone) continue;
        open(seed);
        node.gScore = distance(vertices[seed]->position, start_.point);
        node.fScore = node.gScore + heuristic(seed);
        node.hasScore = true;
        // A start vertex may already end the target edge, as B does for edges A-B and B-C; the
        // route is then B alone.
        offerRoute(seed);
    }

    while (openCount_ > 0) {
        const int current = lowestOpen();
        // The first route found need not be the shortest, so the search goes on until the lowest
        // open score exceeds it.
        if (shortestLast_ != kNone && nodes_[current].fScore > shortestRoute_) return traceOfBestRoute();
        closeOpen(current);
        const GraphVertex& vertex = *vertices[current];
        if (!graph_.isVertexActive(vertex, heroType)) continue;
        for (const GraphVertex::Connection& connection : vertex.connections) {
            const std::optional<std::size_t> found = graph_.indexOf(connection.id);
            if (!found) continue;  // a connection to a vertex that is not in the graph leads nowhere
            const int neighbour = static_cast<int>(*found);
            Node& node = nodes_[neighbour];
            if (node.closed) continue;
            if (!graph_.isVertexActive(*vertices[neighbour], heroType)) {
                // Closed without being expanded, so the activity test is not repeated from its
                // other neighbours.
                node.closed = true;
                continue;
            }
            if (node.openSlot == kNone) open(neighbour);
            const float tentative = nodes_[current].gScore + connection.cost;
            // Equal cost keeps the earlier predecessor: with a score of 5, a new 5 changes nothing
            // and 4.5 replaces it.
            if (node.hasScore && !(tentative < node.gScore)) continue;
            const float f = tentative + heuristic(neighbour);
            if (!node.hasScore || !(node.fScore <= f)) node.fScore = f;
            node.gScore = tentative;
            node.hasScore = true;
            node.cameFrom = current;
            offerRoute(neighbour);
        }
    }
    if (shortestLast_ != kNone) return traceOfBestRoute();
    return std::nullopt;
}

void GraphAStar::open(int vertex) {
    int slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        openSlots_[slot] = vertex;
    } else {
        slot = static_cast<int>(openSlots_.size());
        openSlots_.push_back(vertex);
    }
    nodes_[vertex].openSlot = slot;
    ++openCount_;
}

void GraphAStar::closeOpen(int vertex) {
    Node& node = nodes_[vertex];
    openSlots_[node.openSlot] = kNone;
    freeSlots_.push_back(node.openSlot);
    node.openSlot = kNone;
    node.closed = true;
    --openCount_;
}

// On equal scores the lowest slot wins, so slot reuse affects which of several equal routes is
// found.
int GraphAStar::lowestOpen() const {
    int best = kNone;
    for (const int vertex : openSlots_) {
        if (vertex == kNone) continue;
        if (best == kNone || nodes_[vertex].fScore < nodes_[best].fScore) best = vertex;
    }
    return best;
}

float GraphAStar::heuristic(int vertex) const {
    return distance(graph_.getAllVertex()[vertex]->position, end_.point);
}

// For an end vertex the heuristic is the real rest of the way, along the target edge to the end
// point. A vertex at cost 7 with 2 left offers 9 and beats a best of 10; an equal length does not.
void GraphAStar::offerRoute(int vertex) {
    if (vertex != *endA_ && vertex != *endB_) return;
    const float length = nodes_[vertex].gScore + heuristic(vertex);
    if (shortestLast_ == kNone || length < shortestRoute_) {
        shortestRoute_ = length;
        shortestLast_ = vertex;
    }
}

GraphTrace GraphAStar::traceOfBestRoute() const {
    const std::vector<GraphVertexPtr>& vertices = graph_.getAllVertex();
    GraphTrace trace{start_, end_, {}};
    // Follows the links back to a seed, whose cameFrom is kNone, hence the order from end to
    // start.
    for (int vertex = shortestLast_; vertex != kNone; vertex = nodes_[vertex].cameFrom) {
        trace.track.push_back(vertices[vertex]);
    }
    return trace;
}

}  // namespace bw
