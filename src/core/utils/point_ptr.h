#pragma once

#include <cstdint>

#include "core/utils/point.h"

namespace bw {

// A point meant to be shared (held by std::shared_ptr) and changed in place.
class PointPtr {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;

    PointPtr(std::int32_t x, std::int32_t y) : x(x), y(y) {}
    explicit PointPtr(Point point) : x(point.x), y(point.y) {}

    operator Point() const { return Point(x, y); }
};

}  // namespace bw
