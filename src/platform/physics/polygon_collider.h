#pragma once

#include "platform/engine/component.h"

#include <vector>

namespace bw::physics {

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr bool operator==(Point2 a, Point2 b) = default;
};

// A 2D hit shape of its object: a polygon in the object's local x and y, on the object's layer, hit while
// the collider is enabled and its object active. A closing point equal to the first may be given or left out.
class PolygonCollider : public engine::Component {
public:
    PolygonCollider();
    ~PolygonCollider() override;

    const std::vector<Point2>& points() const { return points_; }
    void setPoints(std::vector<Point2> points) { points_ = std::move(points); }

    // Whether the world point (x, y) lies inside the polygon placed by the object's transform (even-odd rule).
    bool overlapsWorldPoint(Point2 worldPoint) const;

    // Every polygon collider that exists, enabled or not, in creation order.
    static const std::vector<PolygonCollider*>& all();

private:
    std::vector<Point2> points_;
};

}  // namespace bw::physics
