#include "platform/ui/frame_sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"
#include "platform/ui/nine_slice.h"
#include "platform/ui/world_placement.h"

namespace bw::ui {

namespace {

// Moves an upright piece's corners onto whole screen pixels, so that pieces side by side meet without a seam
// however the view scales them (the software renderer cuts each piece to whole pixels on its own).
void snapToPixels(const render::Transform2D& view, render::SpriteDraw& item) {
    if (item.rotationDegrees != 0.0f || view.b != 0.0f || view.c != 0.0f) return;
    // A mirroring view draws the box upright, downwards from its position in view units.
    const float down = view.mirrors() ? -1.0f : 1.0f;
    const render::Vec2 first = view.apply(item.position);
    const render::Vec2 last = view.apply({item.position.x + item.size.x, item.position.y + down * item.size.y});
    const render::Transform2D back = view.inverse();
    const render::Vec2 from = back.apply({std::round(first.x), std::round(first.y)});
    const render::Vec2 to = back.apply({std::round(last.x), std::round(last.y)});
    item.position = from;
    item.size = {to.x - from.x, down * (to.y - from.y)};
}

}  // namespace

void FrameSprite::setBorder(float pixels) {
    border_ = std::max(pixels, 0.0f);
}

void FrameSprite::draw(const WidgetDrawContext& context) {
    const int imageW = imageWidth();
    const int imageH = imageHeight();
    if (border_ <= 0.0f || imageW <= 0 || imageH <= 0) {
        Sprite::draw(context);
        return;
    }
    const render::RectF image = imageRect();
    render::SpriteDraw item;
    item.sprite = spriteHandle();
    item.color = color().withAlpha(context.alpha);
    item.key = context.key;
    item.clip = context.clip;
    for (const SlicePiece& piece :
         nineSlicePieces(localRect(), border_ * pixelSize(), border_ / static_cast<float>(imageW),
                         border_ / static_cast<float>(imageH))) {
        // Image coordinates run from the top-left corner, the piece's fractions from the bottom-left.
        const DrawRegion& part = piece.image;
        item.uv = {image.x + part.left * image.width, image.y + (1.0f - part.top) * image.height,
                   (part.right - part.left) * image.width, (part.top - part.bottom) * image.height};
        placeBox(context.world, piece.box, item);
        snapToPixels(context.renderer.view(), item);
        context.renderer.drawSprite(item);
    }
}

}  // namespace bw::ui
