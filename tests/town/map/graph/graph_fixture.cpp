/*
 * Implements the helpers that build small graphs with chosen ids and costs, and that make the
 * points used in searches.
 */
#include "town/map/graph/graph_fixture.h"

#include "town/map/graph/graph_geometry.h"

namespace bw::test {

GraphVertexPtr GraphBuilder::vertex(int id, engine::Vector3 position, TrackHeroType type) {
    // createVertex takes its id from nextId, so this has to be set first.
    graph->nextId = id;
    GraphVertexPtr made = graph->createVertex(position);
    made->heroId = static_cast<int>(type);
    return made;
}

void GraphBuilder::connect(int a, int b, float cost) {
    // Both vertices must exist already, since the lookups are used unchecked.
    GraphVertexPtr first = graph->getVertex(a);
    GraphVertexPtr second = graph->getVertex(b);
    // A cost of 0 is kept as it is.
    const float weight = cost < 0.0f ? distance(first->position, second->position) : cost;
    first->setConnection(b, weight);
    second->setConnection(a, weight);
}

GraphPoint pointOn(const GraphVertexPtr& a, const GraphVertexPtr& b, engine::Vector3 point) {
    return GraphPoint{a, b, point};
}

GraphPoint pointAt(const GraphVertexPtr& v, const GraphVertexPtr& other) {
    return GraphPoint{v, other, v->position};
}

std::vector<int> ids(const std::vector<GraphVertexPtr>& vertices) {
    std::vector<int> result;
    for (const GraphVertexPtr& vertex : vertices) result.push_back(vertex->ID);
    return result;
}

}  // namespace bw::test
