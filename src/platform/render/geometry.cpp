/*
 * Inverts affine maps and finds the bounding boxes of mapped rectangles.
 */
#include "platform/render/geometry.h"

#include <algorithm>
#include <stdexcept>

namespace bw::render {

Transform2D Transform2D::inverse() const {
    const float det = determinant();
    if (det == 0.0f) throw std::logic_error("Transform2D::inverse: the map is singular");
    // Scaling by (2, 4) with translation (6, 8) has determinant 8, so the inverse scales by (0.5,
    // 0.25) and translates by (-3, -2).
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

RectF Transform2D::applyToRect(const RectF& rect) const {
    const Vec2 corners[] = {apply({rect.x, rect.y}), apply({rect.right(), rect.y}), apply({rect.x, rect.bottom()}),
                            apply({rect.right(), rect.bottom()})};
    // All four corners are needed, since rotation or mirroring can make any of them the extreme
    // one.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace bw::render
