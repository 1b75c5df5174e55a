#pragma once

#include "platform/render/geometry.h"

namespace bw::render {

// An orthographic camera looking at a y-up world. `orthographicSize` is half the visible height in world
// units; the viewport is the part of the screen (pixels, y down) the camera draws into.
class OrthographicCamera {
public:
    OrthographicCamera() = default;
    OrthographicCamera(Vec2 centre, float orthographicSize, RectF viewport);

    Vec2 centre() const { return centre_; }
    void setCentre(Vec2 centre) { centre_ = centre; }
    float orthographicSize() const { return orthographicSize_; }
    // Sizes that are not positive are refused (std::invalid_argument): the view would collapse.
    void setOrthographicSize(float halfHeight);
    RectF viewport() const { return viewport_; }
    void setViewport(RectF viewport);

    // Screen pixels per world unit.
    float pixelsPerUnit() const { return viewport_.height / (2.0f * orthographicSize_); }
    float aspect() const { return viewport_.width / viewport_.height; }

    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // The world -> screen map, to hand to Renderer::setView.
    Transform2D viewTransform() const;

private:
    Vec2 centre_{};
    float orthographicSize_ = 1.0f;
    RectF viewport_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace bw::render
