#pragma once

#include "platform/render/sprite_library.h"
#include "platform/ui/runtime_sprite.h"
#include "platform/ui/widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace bw::ui {

enum class Flip { Nothing, Horizontally, Vertically, Both };

// The part of a widget's rectangle that is drawn, as fractions of its width and height from its bottom-left
// corner. The image is cut, not squeezed.
struct DrawRegion {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 1.0f;
    float top = 1.0f;
    friend bool operator==(const DrawRegion&, const DrawRegion&) = default;
};

// A widget that shows an image: a sprite by name from the renderer's library (a placeholder when it has no
// picture), or a picture made at run time. Without either it is filled with its colour.
class ImageWidget : public Widget {
public:
    Flip flip() const { return flip_; }
    void setFlip(Flip flip) { flip_ = flip; }

    // While on, the height follows the width in the image's proportions (not for placeholders).
    bool fixedAspect() const { return fixedAspect_; }
    void setFixedAspect(bool fixed);

    // UI units per image pixel, used by makePixelPerfect. Values that are not positive are ignored.
    float pixelSize() const { return pixelSize_; }
    void setPixelSize(float size);
    // Sizes the widget to the image's pixels times the pixel size; without a picture the size stays.
    void makePixelPerfect();

    DrawRegion drawRegion() const { return drawRegion_; }
    // Each edge is clamped to 0..1.
    void setDrawRegion(DrawRegion region);

    // The image's size in pixels; 0 x 0 for a placeholder, no image, or no UI system to look the name up.
    int imageWidth() const;
    int imageHeight() const;
    // None when nothing is shown or there is no UI system.
    render::SpriteHandle spriteHandle() const;

    void draw(const WidgetDrawContext& context) override;

protected:
    ImageWidget() = default;
    const std::string& sourceName() const { return name_; }
    void setNamedSource(std::string_view name);
    void setRuntimeSource(std::shared_ptr<const RuntimeSprite> picture);
    // The part of the image shown, from its top-left corner, before flips and the draw region.
    virtual render::RectF imageRect() const { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    void onSizeChanged() override { keepAspect(); }

private:
    void keepAspect();

    std::string name_;
    std::shared_ptr<const RuntimeSprite> picture_;
    Flip flip_ = Flip::Nothing;
    bool fixedAspect_ = false;
    float pixelSize_ = 1.0f;
    DrawRegion drawRegion_;
    // The named sprite, looked up in the library of the renderer it came from.
    mutable render::SpriteHandle resolved_ = nullptr;
    mutable const render::SpriteLibrary* resolvedFrom_ = nullptr;
};

}  // namespace bw::ui
