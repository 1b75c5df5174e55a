#pragma once

#include "platform/render/image.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/sprite_library.h"

#include <memory>
#include <string>

namespace bw::render {
class Renderer;
}

namespace bw::ui {

// A sprite made at run time from pixels in memory (a downloaded picture), covering the whole image. Widgets
// that show it share it; it must not outlive the renderer it was made for.
class RuntimeSprite {
public:
    // None, with a log line, when the image is empty or the texture cannot be made.
    static std::shared_ptr<const RuntimeSprite> create(render::Renderer& renderer, const render::Image& image,
                                                       std::string name);

    render::SpriteHandle sprite() const { return &asset_; }

    RuntimeSprite(render::TexturePtr texture, std::string name, int width, int height);

private:
    render::TexturePtr texture_;
    render::SpriteAsset asset_;
};

}  // namespace bw::ui
