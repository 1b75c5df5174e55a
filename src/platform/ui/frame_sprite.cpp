#include "platform/ui/frame_sprite.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/ui/nine_slice.h"
#include "platform/ui/world_placement.h"

namespace bw::ui {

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
        context.renderer.drawSprite(item);
    }
}

}  // namespace bw::ui
