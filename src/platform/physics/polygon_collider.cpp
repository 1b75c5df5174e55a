#include "platform/physics/polygon_collider.h"

#include "platform/engine/transform.h"

#include <algorithm>

namespace bw::physics {
namespace {

std::vector<PolygonCollider*>& colliders() {
    static std::vector<PolygonCollider*> list;  // Registry of the live colliders; each leaves at destruction.
    return list;
}

}  // namespace

PolygonCollider::PolygonCollider() {
    colliders().push_back(this);
}

PolygonCollider::~PolygonCollider() {
    std::erase(colliders(), this);
}

const std::vector<PolygonCollider*>& PolygonCollider::all() {
    return colliders();
}

bool PolygonCollider::overlapsWorldPoint(Point2 worldPoint) const {
    if (points_.size() < 3) return false;
    // The ray runs along z: the polygon is tested as its world transform lays it onto the x-y plane.
    const engine::AffineTransform toWorld = transform().localToWorld();
    std::vector<Point2> placed;
    placed.reserve(points_.size());
    for (const Point2 point : points_) {
        const engine::Vector3 world = toWorld.apply({point.x, point.y, 0.0f});
        placed.push_back({world.x, world.y});
    }
    bool inside = false;
    for (std::size_t i = 0, j = placed.size() - 1; i < placed.size(); j = i++) {
        const Point2 a = placed[i];
        const Point2 b = placed[j];
        if ((a.y > worldPoint.y) != (b.y > worldPoint.y) &&
            worldPoint.x < (b.x - a.x) * (worldPoint.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace bw::physics
