#pragma once

#include "platform/engine/affine_transform.h"
#include "platform/render/draw_items.h"
#include "platform/render/geometry.h"

namespace bw::ui {

// A flat reading of a widget's world transform: the scale along its local x and y axes and its turn about z
// (counter-clockwise, degrees). A mirrored transform has a negative scaleY.
struct FlatTransform {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationDegrees = 0.0f;
};

FlatTransform flatten(const engine::AffineTransform& world);

inline render::Vec2 toWorld(const engine::AffineTransform& world, render::Vec2 local) {
    const engine::Vector3 point = world.apply({local.x, local.y, 0.0f});
    return {point.x, point.y};
}

// Places `item` so that it covers `localBox` (y up) of a widget with the given world transform: position,
// size, pivot, rotation and a vertical flip for mirrored transforms.
void placeBox(const engine::AffineTransform& world, const render::RectF& localBox, render::SpriteDraw& item);

// The bounding box, in world space, of a local rectangle.
render::RectF worldBounds(const engine::AffineTransform& world, const render::RectF& localRect);

// The common part of two rectangles; empty (zero size) when they do not meet.
render::RectF intersect(const render::RectF& a, const render::RectF& b);

}  // namespace bw::ui
