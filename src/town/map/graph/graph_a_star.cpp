#include "town/map/graph/graph_a_star.h"

#include "town/map/graph/graph.h"
#include "town/map/graph/graph_geometry.h"

namespace bw {

std::optional<GraphTrace> GraphAStar::buildTrace(const std::optional<GraphPoint>& startPoint,
                                                 const std::optional<GraphPoint>& endPoint, TrackHeroType heroType) {
    if (!startPoint || !endPoint) return std::nullopt;
    if (GraphPoint::isSameSegment(*startPoint, *endPoint)) return GraphTrace{*startPoint, *endPoint, {}};
    start = *startPoint;
    end = *endPoint;
    const auto indexOf = [this](const GraphVertexPtr& vertex) -> std::optional<int> {
        const std::optional<std::size_t> index = vertex ? graph.indexOf(vertex->ID) : std::nullopt;
        // A point on a vertex no longer in the graph cannot be searched from or to.
        if (!index || graph.getAllVertex()[*index] != vertex) return std::nullopt;
        return static_cast<int>(*index);
    };
    const std::optional<int> startA = indexOf(start.a);
    const std::optional<int> startB = indexOf(start.b);
    endA = indexOf(end.a);
    endB = indexOf(end.b);
    if (!startA || !startB || !endA || !endB) return std::nullopt;

    const std::vector<GraphVertexPtr>& vertices = graph.getAllVertex();
    nodes.assign(vertices.size(), Node{});
    openSlots.clear();
    freeSlots.clear();
    openCount = 0;
    shortest_route = -1.0f;
    shortest_last = kNone;

    // Start vertices are seeded without the activity test.
    for (const int seed : {*startA, *startB}) {
        Node& node = nodes[seed];
        if (node.openSlot != kNone) continue;
        open(seed);
        node.gScore = distance(vertices[seed]->position, start.point);
        node.fScore = node.gScore + heuristic(seed);
        node.hasScore = true;
        offerRoute(seed);
    }

    while (openCount > 0) {
        const int current = lowestOpen();
        if (shortest_last != kNone && nodes[current].fScore > shortest_route) return traceOfBestRoute();
        closeOpen(current);
        const GraphVertex& vertex = *vertices[current];
        if (!graph.isVertexActive(vertex, heroType)) continue;
        for (const GraphVertex::Connection& connection : vertex.connections) {
            const std::optional<std::size_t> found = graph.indexOf(connection.id);
            if (!found) continue;  // a connection to a vertex that is not in the graph leads nowhere
            const int neighbour = static_cast<int>(*found);
            Node& node = nodes[neighbour];
            if (node.closed) continue;
            if (!graph.isVertexActive(*vertices[neighbour], heroType)) {
                node.closed = true;
                continue;
            }
            if (node.openSlot == kNone) open(neighbour);
            const float tentative = nodes[current].gScore + connection.cost;
            if (node.hasScore && !(tentative < node.gScore)) continue;
            const float f = tentative + heuristic(neighbour);
            if (!node.hasScore || !(node.fScore <= f)) node.fScore = f;
            node.gScore = tentative;
            node.hasScore = true;
            node.cameFrom = current;
            offerRoute(neighbour);
        }
    }
    if (shortest_last != kNone) return traceOfBestRoute();
    return std::nullopt;
}

void GraphAStar::open(int vertex) {
    int slot = 0;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
        openSlots[slot] = vertex;
    } else {
        slot = static_cast<int>(openSlots.size());
        openSlots.push_back(vertex);
    }
    nodes[vertex].openSlot = slot;
    ++openCount;
}

void GraphAStar::closeOpen(int vertex) {
    Node& node = nodes[vertex];
    openSlots[node.openSlot] = kNone;
    freeSlots.push_back(node.openSlot);
    node.openSlot = kNone;
    node.closed = true;
    --openCount;
}

int GraphAStar::lowestOpen() const {
    int best = kNone;
    for (const int vertex : openSlots) {
        if (vertex == kNone) continue;
        if (best == kNone || nodes[vertex].fScore < nodes[best].fScore) best = vertex;
    }
    return best;
}

float GraphAStar::heuristic(int vertex) const {
    return distance(graph.getAllVertex()[vertex]->position, end.point);
}

void GraphAStar::offerRoute(int vertex) {
    if (vertex != *endA && vertex != *endB) return;
    const float length = nodes[vertex].gScore + heuristic(vertex);
    if (shortest_last == kNone || length < shortest_route) {
        shortest_route = length;
        shortest_last = vertex;
    }
}

GraphTrace GraphAStar::traceOfBestRoute() const {
    const std::vector<GraphVertexPtr>& vertices = graph.getAllVertex();
    GraphTrace trace{start, end, {}};
    for (int vertex = shortest_last; vertex != kNone; vertex = nodes[vertex].cameFrom) {
        trace.track.push_back(vertices[vertex]);
    }
    return trace;
}

}  // namespace bw
