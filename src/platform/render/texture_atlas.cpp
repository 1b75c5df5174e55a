/*
 * Packs images into shared static textures, row by row. An insert tries the existing pages of the
 * image's pixel format, makes a new page if none has room, and uploads the image with a copied
 * border. Each page counts the images placed on it, and releasing the last one rewinds its fill
 * position to just after the white block. Pages are not removed, so a slot's page index stays good
 * for the atlas's lifetime.
 */
#include "platform/render/texture_atlas.h"

#include "platform/engine/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace bw::render {

namespace {

// Added on both sides, so a 30 x 20 image takes up 32 x 22.
constexpr int kBorder = 1;
// kWhiteUv covers pixels 1 to 3 of this block, which leaves a ring of white around it for linear
// filtering to read.
constexpr int kWhiteBlock = 4;

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, std::function<void(SDL_Texture*)> changed)
    : renderer_(renderer), changed_(std::move(changed)) {}

bool TextureAtlas::addPage(Uint32 format) {
    if (pages_.size() >= kMaxPages) return false;
    TexturePtr texture(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!texture) {
        engine::Log::error(fmt::format("[Render] Could not make an atlas page: {}", SDL_GetError()));
        return false;
    }
    // All bits set is opaque white in both accepted formats, so the block needs no case for
    // either; the rest of the page starts transparent.
    std::vector<Uint32> pixels(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    for (int y = 0; y < kWhiteBlock; ++y) {
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * kPageSize, kWhiteBlock, 0xffffffffu);
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Page& page = pages_.emplace_back(Page{std::move(texture), format});
    reserveWhiteBlock(page);
    return true;
}

// Only the fill position is reset, not the pixels. The first row starts to the right of the block
// and is at least as high as it, so later rows begin below it.
void TextureAtlas::reserveWhiteBlock(Page& page) {
    page.shelfTop = 0;
    page.shelfHeight = kWhiteBlock;
    page.cursor = kWhiteBlock;
}

bool TextureAtlas::isPage(const SDL_Texture* texture) const {
    return texture && std::any_of(pages_.begin(), pages_.end(),
                                  [texture](const Page& page) { return page.texture.get() == texture; });
}

// On a fresh page a 32 x 22 area lands at (4, 0), the cursor moves to 36 and the row grows to 22.
// Once a width no longer fits beside the others, the next row starts at y = 22.
std::optional<SDL_Rect> TextureAtlas::place(Page& page, int width, int height) {
    if (page.cursor + width > kPageSize) {
        page.shelfTop += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursor = 0;
    }
    if (page.shelfTop + height > kPageSize) return std::nullopt;
    const SDL_Rect rect{page.cursor, page.shelfTop, width, height};
    page.cursor += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return rect;
}

std::optional<AtlasSlot> TextureAtlas::insert(const SDL_Surface& image) {
    const int width = image.w + 2 * kBorder;
    const int height = image.h + 2 * kBorder;
    const Uint32 format = image.format->format;
    if (image.w <= 0 || image.h <= 0 || width > kPageSize || height > kPageSize ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        return std::nullopt;
    }
    std::optional<SDL_Rect> rect;
    std::size_t index = 0;
    // The loop steps once more after a hit, so the page used is index - 1; the new-page branch
    // sets index to match.
    for (; index < pages_.size() && !rect; ++index) {
        if (pages_[index].format == format) rect = place(pages_[index], width, height);
    }
    if (!rect) {
        if (!addPage(format)) return std::nullopt;
        index = pages_.size();
        rect = place(pages_.back(), width, height);
    }
    // Taken only now, because adding a page can move the elements of pages_.
    Page& page = pages_[index - 1];

    // The image with its edge rows and columns repeated once all round.
    scratch_.resize(static_cast<std::size_t>(width) * height);
    const auto* pixels = static_cast<const Uint8*>(image.pixels);
    for (int y = 0; y < height; ++y) {
        // Clamping repeats the edge rows: for 20 rows, y = 0 and 1 both read row 0, and y = 20 and
        // 21 both read row 19.
        const int sourceY = std::clamp(y - kBorder, 0, image.h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(sourceY) * image.pitch);
        Uint32* out = scratch_.data() + static_cast<std::size_t>(y) * width;
        out[0] = row[0];
        std::memcpy(out + kBorder, row, static_cast<std::size_t>(image.w) * 4);
        out[width - 1] = row[image.w - 1];
    }
    SDL_UpdateTexture(page.texture.get(), &*rect, scratch_.data(), width * 4);
    if (changed_) changed_(page.texture.get());
    ++page.live;
    // The coordinates leave the border out: an area placed at x = 4 has its image start at 5 /
    // 1024.
    constexpr float kInverse = 1.0f / static_cast<float>(kPageSize);
    return AtlasSlot{
        page.texture.get(),
        {static_cast<float>(rect->x + kBorder) * kInverse, static_cast<float>(rect->y + kBorder) * kInverse,
         static_cast<float>(image.w) * kInverse, static_cast<float>(image.h) * kInverse},
        index - 1};
}

// The count does not tell slots apart, so release each slot once. An unknown page index is
// ignored.
void TextureAtlas::release(const AtlasSlot& slot) {
    if (slot.page >= pages_.size()) return;
    Page& page = pages_[slot.page];
    if (page.live > 0 && --page.live == 0) reserveWhiteBlock(page);
}

}  // namespace bw::render
