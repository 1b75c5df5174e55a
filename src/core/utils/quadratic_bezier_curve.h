#pragma once

#include "core/utils/vector2.h"

namespace bw {

// A quadratic curve that passes maxPoint at its middle. The control point is fixed by the first
// getNextPoint call's start and end and kept for later calls.
class QuadraticBezierCurve {
public:
    static constexpr double CENTER_POINT_T = 0.5;

    explicit QuadraticBezierCurve(Vector2 maxPoint) : maxPoint_(maxPoint) {}

    // The point at t; t outside 0..1 extrapolates.
    Vector2 getNextPoint(Vector2 start, Vector2 end, float t);

    Vector2 centerPoint() const { return center_; }
    bool isCenterPointFound() const { return centerFound_; }

private:
    Vector2 maxPoint_;
    Vector2 center_;
    bool centerFound_ = false;
};

}  // namespace bw
