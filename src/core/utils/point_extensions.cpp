/*
 * Lists the grid points of a rectangle, column by column.
 */
#include "core/utils/point_extensions.h"

#include <cstddef>
#include <cstdint>

namespace bw {

std::vector<Point> PointExtensions::getPointsInArea(Point root, Size size) {
    std::vector<Point> points;
    // Returning early also keeps a negative extent from turning into a huge size_t in the reserve
    // below.
    if (size.width <= 0 || size.height <= 0) return points;
    points.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    for (std::int32_t dx = 0; dx < size.width; ++dx) {
        for (std::int32_t dy = 0; dy < size.height; ++dy) points.emplace_back(root.x + dx, root.y + dy);
    }
    return points;
}

}  // namespace bw
