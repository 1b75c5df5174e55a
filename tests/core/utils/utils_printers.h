#pragma once

#include <ostream>

#include "core/utils/point.h"
#include "core/utils/vector2.h"

// Readable values in test failure messages.
namespace bw {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << point.ToString();
}
inline void PrintTo(const Vector2& vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ")";
}

}  // namespace bw
