#pragma once

#include "platform/ui/image_widget.h"

namespace bw::ui {

// A 2D sprite widget: an atlas frame or image file by sprite name, or a picture made at run time.
class Sprite : public ImageWidget {
public:
    const std::string& spriteName() const { return sourceName(); }
    void setSprite(std::string_view name) { setNamedSource(name); }
    void setSprite(std::shared_ptr<const RuntimeSprite> picture) { setRuntimeSource(std::move(picture)); }
};

}  // namespace bw::ui
