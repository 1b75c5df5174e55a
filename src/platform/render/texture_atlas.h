#pragma once

#include "platform/render/geometry.h"
#include "platform/render/sdl_handles.h"

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace bw::render {

// Where an image landed in a shared atlas page; `uv` is its area in the page's texture coordinates.
struct AtlasSlot {
    SDL_Texture* texture = nullptr;
    RectF uv;
    std::size_t page = 0;
};

// Packs small images into a few shared textures, so that what is drawn from them can go into one draw call.
// Each image gets a border of copies of its own edge pixels, so sampling at its edge reads what sampling at
// the edge of a texture of its own would. Pages are filled in rows; a page's space is reused once everything
// placed on it has been released. Every page keeps an opaque white block in its top-left corner, so that
// untextured opaque geometry can join a page's draw calls (see kWhiteUv).
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;  // a power of two keeps texture coordinates exact
    static constexpr std::size_t kMaxPages = 4;
    // Inside the white block of every page: sampled anywhere in it, any filter reads opaque white.
    static constexpr RectF kWhiteUv{1.0f / kPageSize, 1.0f / kPageSize, 2.0f / kPageSize, 2.0f / kPageSize};

    // `changed` hears of every page whose pixels change after it was made.
    explicit TextureAtlas(SDL_Renderer* renderer, std::function<void(SDL_Texture*)> changed = {});
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies `image` in, onto a page of its own pixel format (which keeps blending exactly as from a texture of
    // its own); none when it is too large for a page, every page is full, a texture could not be made or the
    // format is neither SDL_PIXELFORMAT_ARGB8888 nor SDL_PIXELFORMAT_ABGR8888.
    std::optional<AtlasSlot> insert(const SDL_Surface& image);
    void release(const AtlasSlot& slot);

    std::size_t pageCount() const { return pages_.size(); }
    bool isPage(const SDL_Texture* texture) const;

private:
    struct Page {
        TexturePtr texture;
        Uint32 format = 0;
        int shelfTop = 0;     // top of the row being filled
        int shelfHeight = 0;  // its height so far
        int cursor = 0;       // next free x in that row
        std::size_t live = 0;
    };

    std::optional<SDL_Rect> place(Page& page, int width, int height);
    static void reserveWhiteBlock(Page& page);
    bool addPage(Uint32 format);

    SDL_Renderer* renderer_;
    std::function<void(SDL_Texture*)> changed_;
    std::vector<Page> pages_;
    std::vector<Uint32> scratch_;
};

}  // namespace bw::render
