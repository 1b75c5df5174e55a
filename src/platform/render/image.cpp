/*
 * Keeps pixels in one tightly packed array and moves them to and from PNG files through SDL
 * surfaces. Loading converts whatever format the file has to the same four-byte layout that saving
 * hands over.
 */
#include "platform/render/image.h"

#include "platform/engine/log.h"
#include "platform/render/sdl_handles.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace bw::render {

static_assert(sizeof(Rgba8) == 4, "Image rows are handed to SDL as packed RGBA32");

Image::Image(int width, int height, Rgba8 fill) : width_(width), height_(height) {
    // Checked before the allocation, where a negative size cast to size_t would become enormous.
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

bool Image::savePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels without copying or freeing them, so they must outlive it. The
    // const_cast is there because SDL takes a mutable pointer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                                          width_ * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        engine::Log::error(fmt::format("[Render] Could not write image {}: {}", path.string(), SDL_GetError()));
        return false;
    }
    return true;
}

std::optional<Image> Image::loadPng(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    SurfacePtr converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!converted) {
        engine::Log::error(fmt::format("[Render] Could not read image {}: {}", path.string(), SDL_GetError()));
        return std::nullopt;
    }
    Image image(converted->w, converted->h);
    const auto* rows = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4. The destination offset
        // counts pixels, the source offset bytes.
        SDL_memcpy(image.data() + static_cast<std::size_t>(y) * image.width(), rows + y * converted->pitch,
                   static_cast<std::size_t>(image.width()) * 4);
    }
    return image;
}

}  // namespace bw::render
