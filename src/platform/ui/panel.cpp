/*
 * Keeps a panel's alpha and clip size within range and derives its clip rectangle.
 */
#include "platform/ui/panel.h"

#include <algorithm>

namespace bw::ui {

void Panel::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void Panel::setClipRegion(render::Vec2 centre, render::Vec2 size) {
    clipCentre_ = centre;
    clipSize_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

// Centre 10, offset 5 and size 20 on one axis start the rectangle at 5.
render::RectF Panel::localClipRect() const {
    return {clipCentre_.x + clipOffset_.x - clipSize_.x * 0.5f, clipCentre_.y + clipOffset_.y - clipSize_.y * 0.5f,
            clipSize_.x, clipSize_.y};
}

}  // namespace bw::ui
