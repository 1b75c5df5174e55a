/*
 * Decodes a picture held in memory into RGBA pixels, handing any failure back as text.
 */
#include "platform/render/decode_picture.h"

#include "platform/render/sdl_handles.h"

#include <SDL_image.h>

#include <cstdint>
#include <limits>

namespace bw::render {

DecodedPicture decodePicture(std::string_view bytes) {
    if (bytes.empty()) return {std::nullopt, "no bytes"};
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {std::nullopt, "too large"};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, even when loading fails.
    SurfacePtr loaded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    SurfacePtr converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // A failure in any step above arrives here as a null surface.
    if (!converted) return {std::nullopt, IMG_GetError()};
    Image image(converted->w, converted->h);
    const auto* rows = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y) {
        // Surface rows can be padded out to the pitch while image rows have no gaps, so each row
        // is copied alone.
        SDL_memcpy(image.data() + static_cast<std::size_t>(y) * image.width(), rows + y * converted->pitch,
                   static_cast<std::size_t>(image.width()) * 4);
    }
    return {std::move(image), {}};
}

}  // namespace bw::render
