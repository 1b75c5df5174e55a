#pragma once

#include <vector>

#include "core/utils/point.h"
#include "core/utils/size.h"

namespace bw::PointExtensions {

// Every point of the rectangle with corner root, column by column (x outer, y inner); empty when an
// extent is 0 or less.
std::vector<Point> getPointsInArea(Point root, Size size);

}  // namespace bw::PointExtensions
