/*
 * Turns float vectors into grid points, by rounding or by flooring, and derives a heading, a hash
 * and a text form from the two integers.
 */
#include "core/utils/point.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "core/utils/rounding.h"

namespace bw {

Point::Point(Vector2 vector)
    : x(static_cast<std::int32_t>(roundHalfToEven(vector.x))),
      y(static_cast<std::int32_t>(roundHalfToEven(vector.y))) {}

Point Point::floorToInt(Vector2 vector) {
    return Point(static_cast<std::int32_t>(std::floor(vector.x)), static_cast<std::int32_t>(std::floor(vector.y)));
}

float Point::getYAxisAngleToPoint(Vector2 p) const {
    const float dx = p.x - static_cast<float>(x);
    const float dy = p.y - static_cast<float>(y);
    // atan2 runs counter-clockwise from +x, so taking it from 90 degrees makes it clockwise from
    // +y. The added 360 keeps fmod's input positive: dx -1, dy 0 gives 90 - 180 + 360 = 270.
    const double degrees = (std::numbers::pi / 2.0 - std::atan2(static_cast<double>(dy), static_cast<double>(dx))) *
                               180.0 / std::numbers::pi +
                           360.0;
    return std::fmod(static_cast<float>(degrees), 360.0f);
}

std::int32_t Point::GetHashCode() const {
    // Unsigned arithmetic makes the wrap well defined; signed overflow would not be.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(x) * 1000000u);
}

std::string Point::ToString() const {
    return fmt::format("({} {})", x, y);
}

}  // namespace bw
