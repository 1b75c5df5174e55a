/*
 * Maps points between a y-up world and a y-down screen, the camera's centre landing in the middle
 * of its viewport. screenToWorld() is the inverse of viewTransform() written out by hand, so a
 * change to one needs the same change in the other.
 */
#include "platform/render/camera.h"

#include <stdexcept>

namespace bw::render {

OrthographicCamera::OrthographicCamera(Vec2 centre, float orthographicSize, RectF viewport) : centre_(centre) {
    setOrthographicSize(orthographicSize);
    setViewport(viewport);
}

void OrthographicCamera::setOrthographicSize(float halfHeight) {
    // Negated so that NaN, which fails the comparison, is refused too.
    if (!(halfHeight > 0.0f)) throw std::invalid_argument("OrthographicCamera: orthographic size must be positive");
    orthographicSize_ = halfHeight;
}

void OrthographicCamera::setViewport(RectF viewport) {
    if (viewport.empty()) throw std::invalid_argument("OrthographicCamera: viewport must not be empty");
    viewport_ = viewport;
}

Vec2 OrthographicCamera::worldToScreen(Vec2 world) const {
    return viewTransform().apply(world);
}

Vec2 OrthographicCamera::screenToWorld(Vec2 screen) const {
    const float scale = pixelsPerUnit();
    return {centre_.x + (screen.x - viewport_.x - viewport_.width * 0.5f) / scale,
            centre_.y - (screen.y - viewport_.y - viewport_.height * 0.5f) / scale};
}

Transform2D OrthographicCamera::viewTransform() const {
    const float scale = pixelsPerUnit();
    // With a 200 by 100 viewport at (0, 0), size 5 and centre (2, 1), the scale is 10 and world
    // (3, 2) lands at (110, 40).
    return {scale,
            0.0f,
            0.0f,
            -scale,
            viewport_.x + viewport_.width * 0.5f - centre_.x * scale,
            viewport_.y + viewport_.height * 0.5f + centre_.y * scale};
}

}  // namespace bw::render
