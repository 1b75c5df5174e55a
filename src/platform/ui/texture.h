#pragma once

#include "platform/ui/image_widget.h"

namespace bw::ui {

// A widget that shows a part of a whole image (a file by name, or a picture made at run time).
class Texture : public ImageWidget {
public:
    const std::string& textureName() const { return sourceName(); }
    void setTexture(std::string_view name) { setNamedSource(name); }
    void setTexture(std::shared_ptr<const RuntimeSprite> picture) { setRuntimeSource(std::move(picture)); }

    // The part of the image shown, in 0..1 from its top-left corner.
    render::RectF uvRect() const { return uvRect_; }
    void setUvRect(render::RectF rect) { uvRect_ = rect; }

protected:
    render::RectF imageRect() const override { return uvRect_; }

private:
    render::RectF uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace bw::ui
