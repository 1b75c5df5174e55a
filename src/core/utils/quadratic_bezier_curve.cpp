/*
 * Solves the curve's control point from the wanted midpoint, one coordinate at a time, then
 * evaluates the curve with it. The first getNextPoint call does the solving; later calls reuse the
 * result even when their start or end differ.
 */
#include "core/utils/quadratic_bezier_curve.h"

namespace bw {

namespace {

constexpr double kStartWeightAtCenter =
    (1.0 - QuadraticBezierCurve::CENTER_POINT_T) * (1.0 - QuadraticBezierCurve::CENTER_POINT_T);
constexpr double kEndWeightAtCenter = QuadraticBezierCurve::CENTER_POINT_T * QuadraticBezierCurve::CENTER_POINT_T;
constexpr double kControlWeightAtCenter =
    2.0 * (1.0 - QuadraticBezierCurve::CENTER_POINT_T) * QuadraticBezierCurve::CENTER_POINT_T;

float controlCoordinate(float max, float start, float end) {
    // The curve equation at t = 0.5, solved for the control: max 10 with start and end 0 gives 10
    // / 0.5 = 20.
    return static_cast<float>((max - kStartWeightAtCenter * start - kEndWeightAtCenter * end) / kControlWeightAtCenter);
}

float curveCoordinate(float start, float control, float end, float t) {
    const double startWeight = static_cast<double>(1.0f - t) * static_cast<double>(1.0f - t);
    const double endWeight = static_cast<double>(t) * static_cast<double>(t);
    const float controlTerm = 2.0f * (1.0f - t) * t * control;
    return static_cast<float>(startWeight * start + controlTerm + endWeight * end);
}

}  // namespace

Vector2 QuadraticBezierCurve::getNextPoint(Vector2 start, Vector2 end, float t) {
    if (!centerFound_) {
        center_ =
            Vector2{controlCoordinate(maxPoint_.x, start.x, end.x), controlCoordinate(maxPoint_.y, start.y, end.y)};
        centerFound_ = true;
    }
    return Vector2{curveCoordinate(start.x, center_.x, end.x, t), curveCoordinate(start.y, center_.y, end.y, t)};
}

}  // namespace bw
