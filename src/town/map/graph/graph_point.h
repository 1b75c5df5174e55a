#pragma once

#include "town/map/graph/graph_vertex.h"

#include <optional>
#include <utility>
#include <vector>

namespace bw {

// A point on an edge of the walking graph; on a single vertex `a` and `b` are the same.
struct GraphPoint {
    GraphPoint() = default;
    GraphPoint(GraphVertexPtr a, GraphVertexPtr b, engine::Vector3 point)
        : a(std::move(a)), b(std::move(b)), point(point) {}

    GraphVertexPtr a;
    GraphVertexPtr b;
    engine::Vector3 point;

    // The projection of `point`, computed on first use.
    engine::Vector3 screenPoint();
    bool isOnVertex() const { return a == b; }

    // Both on one edge (in either vertex order), or one of them on a vertex that ends the other's edge.
    static bool isSameSegment(const GraphPoint& p1, const GraphPoint& p2);

private:
    std::optional<engine::Vector3> screenPoint_;
};

// A found path. `track` runs from the end side to the start side (a walker takes its last element first);
// empty when both points lie on one edge.
struct GraphTrace {
    GraphPoint startPoint;
    GraphPoint endPoint;
    std::vector<GraphVertexPtr> track;
};

}  // namespace bw
