#pragma once

#include "platform/engine/component.h"
#include "platform/render/geometry.h"

namespace bw::ui {

enum class Clipping { None, Rect };

// Gives the widgets below it (down to the next panel) their drawing depth, an alpha, and optionally a
// rectangular clip region. A nested panel's clip region is cut by its parent panels' regions.
class Panel : public engine::Component {
public:
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(float alpha);

    Clipping clipping() const { return clipping_; }
    void setClipping(Clipping clipping) { clipping_ = clipping; }
    // The clip region in the panel's local space before the clip offset: centre and size.
    render::Vec2 clipCentre() const { return clipCentre_; }
    render::Vec2 clipSize() const { return clipSize_; }
    void setClipRegion(render::Vec2 centre, render::Vec2 size);
    // Moves the clip region within the panel's local space.
    render::Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(render::Vec2 offset) { clipOffset_ = offset; }
    // The clip region with its offset, in local space (x, y: bottom-left); only meaningful when clipping.
    render::RectF localClipRect() const;

private:
    int depth_ = 0;
    float alpha_ = 1.0f;
    Clipping clipping_ = Clipping::None;
    render::Vec2 clipCentre_{};
    render::Vec2 clipSize_{};
    render::Vec2 clipOffset_{};
};

}  // namespace bw::ui
