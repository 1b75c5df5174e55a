/*
 * Makes a sprite at run time from an image in memory: create uploads the pixels to an SDL texture
 * and wraps it with an asset covering the whole picture. Failures are logged and give a null
 * pointer, so callers must check the result.
 */
#include "platform/ui/runtime_sprite.h"

#include "platform/engine/log.h"
#include "platform/render/renderer.h"

#include <fmt/format.h>

namespace bw::ui {

RuntimeSprite::RuntimeSprite(render::TexturePtr texture, std::string name, int width, int height)
    : texture_(std::move(texture)), asset_(std::move(name), texture_.get(), SDL_Rect{0, 0, width, height}) {}

std::shared_ptr<const RuntimeSprite> RuntimeSprite::create(render::Renderer& renderer, const render::Image& image,
                                                           std::string name) {
    if (image.empty()) {
        engine::Log::warning(fmt::format("[UI] Picture \"{}\" is empty; nothing to show", name));
        return nullptr;
    }
    render::TexturePtr texture(SDL_CreateTexture(renderer.backend().sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
    // The last argument is the row length in bytes, four per RGBA pixel with no padding: 400 for a
    // width of 100.
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image.data(), image.width() * 4) != 0) {
        engine::Log::error(
            fmt::format("[UI] Picture \"{}\" could not be made into a texture: {}", name, SDL_GetError()));
        return nullptr;
    }
    // Without blending, transparent pixels would overwrite what lies behind the picture.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return std::make_shared<const RuntimeSprite>(std::move(texture), std::move(name), image.width(), image.height());
}

}  // namespace bw::ui
