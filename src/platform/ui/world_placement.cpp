#include "platform/ui/world_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::ui {

FlatTransform flatten(const engine::AffineTransform& world) {
    const float xx = world.linear[0][0];
    const float xy = world.linear[1][0];
    const float yx = world.linear[0][1];
    const float yy = world.linear[1][1];
    FlatTransform flat;
    flat.scaleX = std::hypot(xx, xy);
    flat.scaleY = flat.scaleX > 0.0f ? (xx * yy - yx * xy) / flat.scaleX : std::hypot(yx, yy);
    flat.rotationDegrees = std::atan2(xy, xx) * 180.0f / std::numbers::pi_v<float>;
    return flat;
}

void placeBox(const engine::AffineTransform& world, const render::RectF& localBox, render::SpriteDraw& item) {
    const FlatTransform flat = flatten(world);
    const bool mirrored = flat.scaleY < 0.0f;
    // The corner that shows as the top-left one on screen.
    item.position = toWorld(world, {localBox.x, mirrored ? localBox.y : localBox.bottom()});
    item.size = {localBox.width * flat.scaleX, localBox.height * std::fabs(flat.scaleY)};
    item.pivot = {0.0f, 0.0f};
    item.rotationDegrees = flat.rotationDegrees;
    if (mirrored) item.flipY = !item.flipY;
}

render::RectF worldBounds(const engine::AffineTransform& world, const render::RectF& localRect) {
    const render::Vec2 corners[] = {
        toWorld(world, {localRect.x, localRect.y}), toWorld(world, {localRect.right(), localRect.y}),
        toWorld(world, {localRect.x, localRect.bottom()}), toWorld(world, {localRect.right(), localRect.bottom()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const render::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

render::RectF intersect(const render::RectF& a, const render::RectF& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.right(), b.right());
    const float top = std::min(a.bottom(), b.bottom());
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace bw::ui
