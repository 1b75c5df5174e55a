/*
 * Finds the sprite an image widget shows, fits the widget's size to it, and draws the chosen
 * region with its flips. The source is either a run-time picture, which wins, or a name looked up
 * in the renderer's sprite library when first needed. Both source setters drop the stored lookup
 * and then call keepAspect, since a new image may have other proportions. draw turns the region
 * into a local box and a matching part of the image.
 */
#include "platform/ui/image_widget.h"

#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_placement.h"

#include <algorithm>
#include <cmath>

namespace bw::ui {

void ImageWidget::setFixedAspect(bool fixed) {
    fixedAspect_ = fixed;
    keepAspect();
}

void ImageWidget::setPixelSize(float size) {
    if (size > 0.0f) pixelSize_ = size;
}

void ImageWidget::makePixelPerfect() {
    const int imageW = imageWidth();
    const int imageH = imageHeight();
    if (imageW <= 0 || imageH <= 0) return;
    setSize(static_cast<int>(std::lround(static_cast<float>(imageW) * pixelSize_)),
            static_cast<int>(std::lround(static_cast<float>(imageH) * pixelSize_)));
}

void ImageWidget::setDrawRegion(DrawRegion region) {
    drawRegion_ = {std::clamp(region.left, 0.0f, 1.0f), std::clamp(region.bottom, 0.0f, 1.0f),
                   std::clamp(region.right, 0.0f, 1.0f), std::clamp(region.top, 0.0f, 1.0f)};
}

render::SpriteHandle ImageWidget::spriteHandle() const {
    if (picture_) return picture_->sprite();
    if (name_.empty()) return nullptr;
    UiSystem* system = UiSystem::tryCurrent();
    if (!system) return nullptr;
    render::SpriteLibrary& library = system->renderer().sprites();
    // The library, not the handle, tells whether the lookup was done, so a name that gave no
    // sprite is not looked up on each call. A different library forces a new lookup.
    if (resolvedFrom_ != &library) {
        resolved_ = library.sprite(name_);
        resolvedFrom_ = &library;
    }
    return resolved_;
}

int ImageWidget::imageWidth() const {
    const render::SpriteHandle sprite = spriteHandle();
    return sprite ? sprite->width() : 0;
}

int ImageWidget::imageHeight() const {
    const render::SpriteHandle sprite = spriteHandle();
    return sprite ? sprite->height() : 0;
}

void ImageWidget::setNamedSource(std::string_view name) {
    // name_ also holds the name of a run-time picture's sprite, so an equal name is no change only
    // when no picture is set.
    if (!picture_ && name == name_) return;
    picture_.reset();
    name_ = name;
    resolved_ = nullptr;
    resolvedFrom_ = nullptr;
    keepAspect();
}

void ImageWidget::setRuntimeSource(std::shared_ptr<const RuntimeSprite> picture) {
    picture_ = std::move(picture);
    name_ = picture_ ? picture_->sprite()->name() : std::string();
    resolved_ = nullptr;
    resolvedFrom_ = nullptr;
    keepAspect();
}

void ImageWidget::keepAspect() {
    if (!fixedAspect_) return;
    const int imageW = imageWidth();
    const int imageH = imageHeight();
    if (imageW <= 0 || imageH <= 0) return;
    // Width 300 with a 200 x 100 image gives height 150. The height comes from the width alone, so
    // running this again from onSizeChanged gives the same result.
    setHeight(static_cast<int>(std::lround(static_cast<float>(width()) * imageH / imageW)));
}

void ImageWidget::draw(const WidgetDrawContext& context) {
    const render::RectF rect = localRect();
    const DrawRegion& region = drawRegion_;
    if (region.right <= region.left || region.top <= region.bottom) return;
    const render::RectF box{rect.x + region.left * rect.width, rect.y + region.bottom * rect.height,
                            (region.right - region.left) * rect.width, (region.top - region.bottom) * rect.height};

    // Image coordinates run from the top-left corner; the region's fractions from the bottom-left.
    const bool flipX = flip_ == Flip::Horizontally || flip_ == Flip::Both;
    const bool flipY = flip_ == Flip::Vertically || flip_ == Flip::Both;
    const render::RectF image = imageRect();
    // A flip mirrors the fraction within the image. For region 0 to 0.25 of a full image flipped
    // in x, u starts at 1 and the width in item.uv is -0.25, which reverses the drawing direction.
    const auto u = [&](float fraction) { return image.x + (flipX ? 1.0f - fraction : fraction) * image.width; };
    const auto v = [&](float fraction) { return image.y + (flipY ? fraction : 1.0f - fraction) * image.height; };

    render::SpriteDraw item;
    item.sprite = spriteHandle();
    item.color = color().withAlpha(context.alpha);
    item.uv = {u(region.left), v(region.top), u(region.right) - u(region.left), v(region.bottom) - v(region.top)};
    item.key = context.key;
    item.clip = context.clip;
    placeBox(context.world, box, item);
    context.renderer.drawSprite(item);
}

}  // namespace bw::ui
