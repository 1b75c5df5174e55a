#pragma once

#include "town/map/graph/graph.h"

#include <memory>
#include <vector>

namespace bw::test {

// Builds small walking graphs by hand.
struct GraphBuilder {
    std::shared_ptr<Graph> graph = std::make_shared<Graph>();

    // A vertex with the id and position, for walkers of `type`.
    GraphVertexPtr vertex(int id, engine::Vector3 position, TrackHeroType type = TrackHeroType::Other);
    // Both ways, at the given cost (their distance when below 0).
    void connect(int a, int b, float cost = -1.0f);
    GraphVertexPtr operator[](int id) const { return graph->getVertex(id); }
};

// A point on the edge (a, b) at `point`.
GraphPoint pointOn(const GraphVertexPtr& a, const GraphVertexPtr& b, engine::Vector3 point);
// A point on the vertex itself, as an edge (v, other).
GraphPoint pointAt(const GraphVertexPtr& v, const GraphVertexPtr& other);
std::vector<int> ids(const std::vector<GraphVertexPtr>& vertices);

}  // namespace bw::test
