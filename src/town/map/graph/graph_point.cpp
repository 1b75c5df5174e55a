/*
 * Projects edge points to the screen and decides whether two points share an edge.
 */
#include "town/map/graph/graph_point.h"

#include "town/map/iso/isometric.h"

namespace bw {

engine::Vector3 GraphPoint::screenPoint() {
    if (!screenPoint_) screenPoint_ = Isometric::IsoToScreen(point);
    return *screenPoint_;
}

bool GraphPoint::isSameSegment(const GraphPoint& p1, const GraphPoint& p2) {
    if (p1.a == p2.a && p1.b == p2.b) return true;
    if (p1.a == p2.b && p1.b == p2.a) return true;
    // A point on vertex B shares the segment of any point on A-B.
    if (p1.isOnVertex() && (p1.a == p2.a || p1.a == p2.b)) return true;
    return p2.isOnVertex() && (p2.a == p1.a || p2.a == p1.b);
}

}  // namespace bw
