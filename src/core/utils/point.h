#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/utils/vector2.h"

namespace bw {

// An integer grid point.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Point() = default;
    constexpr Point(std::int32_t x, std::int32_t y) : x(x), y(y) {}
    // Each coordinate rounded to the nearest whole number, halves to even.
    explicit Point(Vector2 vector);

    // Each coordinate rounded down.
    static Point floorToInt(Vector2 vector);

    static constexpr Point Horizontal(Point p) { return p; }
    static constexpr Point Vertical(Point p) { return Point(p.y, p.x); }

    // The direction from this point to p in degrees: 0 up (+y), 90 right (+x), 180 down, 270 left.
    float getYAxisAngleToPoint(Vector2 p) const;
    static float getAngleBetweenPoints(Point a, Vector2 b) { return a.getYAxisAngleToPoint(b); }

    // y + x * 1000000, wrapping in 32 bits.
    std::int32_t GetHashCode() const;

    // "(3 -2)".
    std::string ToString() const;

    operator Vector2() const { return Vector2{static_cast<float>(x), static_cast<float>(y)}; }

    bool operator==(const Point&) const = default;
};

}  // namespace bw

template <>
struct std::hash<bw::Point> {
    std::size_t operator()(const bw::Point& point) const noexcept {
        return std::hash<std::int32_t>{}(point.GetHashCode());
    }
};
