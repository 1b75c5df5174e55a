/*
 * Records clears and geometry for a frame and draws them later, split into horizontal bands with
 * one software renderer each. The record calls note each command with the drawing renderer's state
 * at that moment; paint() reads back textures whose copies are out of date, has the team replay
 * the commands on each band, then empties the lists. Band renderers write straight into the
 * frame's pixels but draw from their own texture copies, matched to the originals by version
 * number. While the team runs, commands, parts and sources are only read, and a band changes just
 * its own state and rows.
 */
#include "platform/render/banded_painter.h"

#include "platform/engine/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace bw::render {
namespace {

// Rounding, filtering and SDL's cutting of coordinates to whole pixels stay within this many rows of a shape.
constexpr int kRowMargin = 2;
// Coordinates this far away or more are taken to touch every row.
constexpr float kFarRows = 1.0e7f;
// Copies of a texture no painted frame used in this many are let go.
constexpr std::uint64_t kKeepCopiesPaints = 30;

}  // namespace

// A texture of the drawing renderer as the bands know it.
struct BandedPainter::Source {
    // Taken from one counter that only grows, so a copy is up to date exactly when its version is
    // equal.
    std::uint64_t version = 0;
    std::uint64_t lastPaint = 0;
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    // Read back for this paint when a band's copy is missing or old.
    std::vector<Uint8> pixels;
};

// One horizontal strip of the frame, from row top up to but not including bottom, with what it
// needs to draw without touching another band's state.
struct BandedPainter::Band {
    struct Copy {
        TexturePtr texture;
        std::uint64_t version = 0;
    };
    // The band's rows of a picture scaled to a size.
    struct StretchKey {
        // Compared together with the version, so an entry made for an earlier texture at the same
        // address does not match.
        SDL_Texture* texture;
        std::uint64_t version;
        int x, y, w, h;      // the part of the picture
        int width, height;   // scaled to this
        int firstRow, rows;  // of which the band draws these
        friend bool operator==(const StretchKey&, const StretchKey&) = default;
    };
    struct StretchHash {
        std::size_t operator()(const StretchKey& key) const {
            std::size_t hash = std::hash<const void*>()(key.texture) ^ key.version;
            for (const int value : {key.x, key.y, key.w, key.h, key.width, key.height, key.firstRow, key.rows}) {
                hash = hash * 1000003u ^ static_cast<std::size_t>(value);
            }
            return hash;
        }
    };
    struct Stretched {
        TexturePtr texture;
        std::uint64_t lastPaint = 0;
    };
    int top = 0;
    int bottom = 0;
    SurfacePtr rows;
    SdlRendererPtr renderer;
    SoftwareGeometry geometry;
    std::unordered_map<SDL_Texture*, Copy> copies;
    std::unordered_map<StretchKey, Stretched, StretchHash> stretched;
    std::vector<GeometryPart> parts;
    std::vector<Uint8> scratch;
    const Command* command = nullptr;  // being drawn
};

// Bounds are computed as h * i / count, so neighbours meet without gap or overlap and the
// remainder is spread: 10 rows in 3 bands give 0-3, 3-6 and 6-10. The number of bands asked for is
// held between 1 and the number of rows. The frame must outlive the painter, since the band
// surfaces point into its pixels.
BandedPainter::BandedPainter(SDL_Renderer* renderer, SDL_Surface* frame, std::size_t bands)
    : renderer_(renderer), frame_(frame), team_(std::max<std::size_t>(1, std::min<std::size_t>(bands, frame->h))) {
    const int count = static_cast<int>(team_.size());
    auto* pixels = static_cast<Uint8*>(frame->pixels);
    for (int i = 0; i < count; ++i) {
        auto band = std::make_unique<Band>();
        band->top = frame->h * i / count;
        band->bottom = frame->h * (i + 1) / count;
        band->rows.reset(
            SDL_CreateRGBSurfaceWithFormatFrom(pixels + static_cast<std::ptrdiff_t>(band->top) * frame->pitch, frame->w,
                                               band->bottom - band->top, 32, frame->pitch, frame->format->format));
        if (band->rows) band->renderer.reset(SDL_CreateSoftwareRenderer(band->rows.get()));
        if (!band->renderer)
            throw std::runtime_error(fmt::format("BandedPainter: no band renderer: {}", SDL_GetError()));
        // The hook holds a reference to the band itself, which stays valid when its unique_ptr
        // moves into bands_. It reads self.command, so paintBand() has to set that before each
        // draw.
        band->geometry.setCopyHook(
            [this, &self = *band](SDL_Texture* copy, const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint) {
                return copyStretched(self, *self.command, copy, source, target, tint);
            });
        bands_.push_back(std::move(band));
    }
}

BandedPainter::~BandedPainter() = default;

std::size_t BandedPainter::copiedBytes() const {
    std::size_t bytes = 0;
    for (const auto& band : bands_) {
        for (const auto& [original, copy] : band->copies) {
            const auto found = sources_.find(original);
            if (found == sources_.end()) continue;
            const Source& source = *found->second;
            bytes += static_cast<std::size_t>(source.width) * source.height * SDL_BYTESPERPIXEL(source.format);
        }
        for (const auto& [key, stretched] : band->stretched) {
            bytes += static_cast<std::size_t>(key.width) * key.rows * 4;
        }
    }
    return bytes;
}

void BandedPainter::recordClear(SDL_Color colour) {
    Command& command = commands_.emplace_back();
    command.clear = true;
    command.colour = colour;
    command.top = 0;
    command.bottom = frame_->h;
}

// Nothing is drawn here. Viewport, clip and blend mode are captured now because the renderer's
// state may change before paint(), and the rows each part can touch are worked out so that bands
// skip the rest.
void BandedPainter::recordGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts) {
    if (!SoftwareGeometry::sdlAccepts(texture, parts)) return;
    Command command;
    command.texture = texture;
    SDL_RenderGetViewport(renderer_, &command.viewport);
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        command.clip = clip;
    }
    SDL_GetRenderDrawBlendMode(renderer_, &command.blend);
    // Rows the call may touch: the viewport's, within the clip's.
    int top = std::max(0, command.viewport.y);
    int bottom = std::min(frame_->h, command.viewport.y + command.viewport.h);
    if (command.clip) {
        // The clip is relative to the viewport: a viewport at y 100 with a clip at y 20, 50 high,
        // leaves rows 120 to 170.
        top = std::max(top, command.viewport.y + command.clip->y);
        bottom = std::min(bottom, command.viewport.y + command.clip->y + command.clip->h);
    }
    command.firstPart = parts_.size();
    command.top = INT_MAX;
    command.bottom = INT_MIN;
    for (const GeometryPart& part : parts) {
        float lowest = INFINITY, highest = -INFINITY;
        bool numbers = true;
        for (const SDL_Vertex& vertex : part.vertices) {
            lowest = std::min(lowest, vertex.position.y);
            highest = std::max(highest, vertex.position.y);
            // std::min and std::max pass over a NaN in their second argument, so it has to be
            // noted separately.
            numbers = numbers && !std::isnan(vertex.position.y);
        }
        // Coordinates that are not numbers or far away may touch any row.
        const bool bounded = numbers && std::fabs(lowest) < kFarRows && std::fabs(highest) < kFarRows;
        int partTop = top, partBottom = bottom;
        if (bounded) {
            // The far limit above also keeps these casts within int. Heights 10.4 to 20.2 in a
            // viewport at y 100 give rows 108 to 123, before the viewport and clip cut them.
            partTop = std::max(top, static_cast<int>(std::floor(lowest)) + command.viewport.y - kRowMargin);
            partBottom = std::min(bottom, static_cast<int>(std::ceil(highest)) + command.viewport.y + kRowMargin);
        }
        if (partTop >= partBottom) continue;
        parts_.push_back({part, partTop, partBottom});
        command.top = std::min(command.top, partTop);
        command.bottom = std::max(command.bottom, partBottom);
    }
    command.partCount = parts_.size() - command.firstPart;
    // A call that touches no row leaves no command and does not count as a use of its texture.
    if (command.partCount == 0) return;
    // The pointer stays good while sources_ grows, as the map holds each Source through a
    // unique_ptr.
    if (texture) command.source = &sourceOf(texture);
    commands_.push_back(command);
}

BandedPainter::Source& BandedPainter::sourceOf(SDL_Texture* texture) {
    // The texture's user data tells a texture from a later one made at the same address.
    std::unique_ptr<Source>& entry = sources_[texture];
    // A newly made texture has no user data, so an entry left at its address is replaced; the
    // fresh version keeps the bands from matching old copies. The user data slot therefore belongs
    // to the painter.
    if (!entry || SDL_GetTextureUserData(texture) != entry.get()) {
        entry = std::make_unique<Source>();
        SDL_SetTextureUserData(texture, entry.get());
        SDL_QueryTexture(texture, &entry->format, &entry->access, &entry->width, &entry->height);
        entry->version = ++lastVersion_;
    }
    Source& source = *entry;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureScaleMode(texture, &scale);
    // Copies carry the blend and scale modes too, so a change of either counts as a new version.
    if (blend != source.blend || scale != source.scale) {
        source.blend = blend;
        source.scale = scale;
        source.version = ++lastVersion_;
    }
    // paints_ is raised at the start of paint(), so this names the paint the recorded command will
    // be drawn in.
    source.lastPaint = paints_ + 1;
    return source;
}

// Needed after a texture's pixels change, since sourceOf() notices only a new texture or a changed
// mode. A texture not recorded yet has no entry and gets its version at first use.
void BandedPainter::textureChanged(SDL_Texture* texture) {
    const auto found = sources_.find(texture);
    if (found != sources_.end()) found->second->version = ++lastVersion_;
}

// Works on the drawing renderer, so paint() calls it before the team starts. The render target,
// and the blend mode and tint changed for the copy, are put back afterwards.
void BandedPainter::readBack(Source& source, SDL_Texture* texture) {
    const int pitch = source.width * SDL_BYTESPERPIXEL(source.format);
    source.pixels.resize(static_cast<std::size_t>(pitch) * source.height);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    TexturePtr staging;
    if (source.access != SDL_TEXTUREACCESS_TARGET) {
        // Only a target can be read: the texture is copied into one as it is, without blending or tint.
        staging.reset(
            SDL_CreateTexture(renderer_, source.format, SDL_TEXTUREACCESS_TARGET, source.width, source.height));
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetRenderTarget(renderer_, staging.get());
        SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
        SDL_SetTextureBlendMode(texture, source.blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    } else {
        SDL_SetRenderTarget(renderer_, texture);
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, source.format, source.pixels.data(), pitch) != 0) {
        engine::Log::error(
            fmt::format("[Render] Could not read a texture back for banded drawing: {}", SDL_GetError()));
    }
    SDL_SetRenderTarget(renderer_, previous);
}

void BandedPainter::paint() {
    if (commands_.empty()) return;
    ++paints_;
    // Textures some band has no up-to-date copy of are read back once for all of them.
    for (const Command& command : commands_) {
        Source* source = command.source;
        if (!source || !source->pixels.empty()) continue;
        const bool stale = std::any_of(bands_.begin(), bands_.end(), [&](const auto& band) {
            if (command.bottom <= band->top || command.top >= band->bottom) return false;
            const auto copy = band->copies.find(command.texture);
            return copy == band->copies.end() || copy->second.version != source->version;
        });
        if (stale) readBack(*source, command.texture);
    }
    // All bands have to be done before the next lines run, since they read the pixels and lists
    // that are emptied there.
    team_.run([this](std::size_t band) { paintBand(*bands_[band]); });
    for (auto& [texture, source] : sources_) {
        // clear() alone would keep the capacity, holding a full picture per texture between
        // paints.
        source->pixels.clear();
        source->pixels.shrink_to_fit();
    }
    commands_.clear();
    parts_.clear();
    forgetUnused();
}

// Gives the band's own texture, as one made by another renderer cannot be drawn with this one. A
// current copy is returned as it is; an old one of equal size and format is refilled in place,
// otherwise it is made anew.
SDL_Texture* BandedPainter::copyFor(Band& band, const Command& command) {
    const Source& source = *command.source;
    Band::Copy& copy = band.copies[command.texture];
    if (copy.texture && copy.version == source.version) return copy.texture.get();
    if (source.pixels.empty()) return nullptr;  // could not be read back
    int width = 0, height = 0;
    Uint32 format = 0;
    if (copy.texture) SDL_QueryTexture(copy.texture.get(), &format, nullptr, &width, &height);
    if (!copy.texture || format != source.format || width != source.width || height != source.height) {
        copy.texture.reset(SDL_CreateTexture(band.renderer.get(), source.format, SDL_TEXTUREACCESS_STATIC, source.width,
                                             source.height));
        if (!copy.texture) return nullptr;
    }
    SDL_UpdateTexture(copy.texture.get(), nullptr, source.pixels.data(),
                      source.width * SDL_BYTESPERPIXEL(source.format));
    SDL_SetTextureBlendMode(copy.texture.get(), source.blend);
    SDL_SetTextureScaleMode(copy.texture.get(), source.scale);
    copy.version = source.version;
    return copy.texture.get();
}

void BandedPainter::paintBand(Band& band) {
    SDL_Renderer* renderer = band.renderer.get();
    for (const Command& command : commands_) {
        // Ranges are half open: a command ending at row 270 is not drawn by the band starting at
        // 270.
        if (command.bottom <= band.top || command.top >= band.bottom) continue;
        if (command.clear) {
            SDL_RenderSetViewport(renderer, nullptr);
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, command.colour.r, command.colour.g, command.colour.b, command.colour.a);
            SDL_RenderClear(renderer);
            continue;
        }
        SDL_Texture* texture = command.texture ? copyFor(band, command) : nullptr;
        // Without its texture the geometry would come out as plain coloured shapes, so this band
        // leaves the command out.
        if (command.texture && !texture) continue;
        band.parts.clear();
        for (std::size_t i = command.firstPart; i < command.firstPart + command.partCount; ++i) {
            const Part& part = parts_[i];
            if (part.bottom > band.top && part.top < band.bottom) band.parts.push_back(part.geometry);
        }
        if (band.parts.empty()) continue;
        // The frame's viewport seen from the band's first row.
        const SDL_Rect viewport{command.viewport.x, command.viewport.y - band.top, command.viewport.w,
                                command.viewport.h};
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, command.clip ? &*command.clip : nullptr);
        SDL_SetRenderDrawBlendMode(renderer, command.blend);
        // The copy hook looks the command up here during draw().
        band.command = &command;
        band.geometry.draw(renderer, texture, band.parts);
    }
    // Scaled rows not used in this paint go at once; a picture that keeps its size and place is
    // scaled only the first time.
    std::erase_if(band.stretched, [this](const auto& entry) { return entry.second.lastPaint != paints_; });
}

// Draws a linearly scaled picture that crosses a band edge. It is scaled whole to its full target
// size and the band keeps just its own rows, so the pieces join up as one picture would. True
// means the band's share is done, false that nothing was drawn here.
bool BandedPainter::copyStretched(Band& band, const Command& command, SDL_Texture* copy, const SDL_Rect& source,
                                  const SDL_FRect& target, SDL_Color tint) {
    if (!command.source || command.source->scale != SDL_ScaleModeLinear) return false;
    const Source& picture = *command.source;
    // The rectangles as SDL's copy takes them: the part cut to the picture, the target cut to whole pixels each
    // on its own, in frame pixels; a target outside the viewport draws nothing.
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    SDL_Rect part;
    if (!SDL_IntersectRect(&source, &whole, &part)) return false;
    const SDL_FRect shown{0.0f, 0.0f, static_cast<float>(command.viewport.w), static_cast<float>(command.viewport.h)};
    if (!SDL_HasIntersectionF(&target, &shown)) return false;
    const SDL_Rect onFrame{static_cast<int>(target.x) + command.viewport.x,
                           static_cast<int>(target.y) + command.viewport.y, static_cast<int>(target.w),
                           static_cast<int>(target.h)};
    if (onFrame.w <= 0 || onFrame.h <= 0 || (onFrame.w == part.w && onFrame.h == part.h)) return false;
    if (onFrame.y >= band.top && onFrame.y + onFrame.h <= band.bottom) return false;
    // One renderer drawing the whole frame scales the whole picture when it reaches past the frame or lies within
    // the clip; otherwise it scales only what the clip leaves, which a band cannot repeat.
    SDL_Rect clip{command.viewport};
    if (command.clip) {
        const SDL_Rect user{command.clip->x + command.viewport.x, command.clip->y + command.viewport.y, command.clip->w,
                            command.clip->h};
        if (!SDL_IntersectRect(&user, &clip, &clip)) return false;
    }
    const bool pastFrame =
        onFrame.x < 0 || onFrame.y < 0 || onFrame.x + onFrame.w > frame_->w || onFrame.y + onFrame.h > frame_->h;
    SDL_Rect inClip;
    const bool withinClip =
        SDL_IntersectRect(&onFrame, &clip, &inClip) && inClip.w == onFrame.w && inClip.h == onFrame.h;
    if (!pastFrame && !withinClip) return false;

    // For a picture at row 200, 100 high, the band 0-270 gets firstRow 0 and 70 rows; the band
    // 270-540 gets firstRow 70 and min(100, 340) - 70 = 30 rows.
    const int firstRow = std::max(0, band.top - onFrame.y);
    const int rows = std::min(onFrame.h, band.bottom - onFrame.y) - firstRow;
    if (rows <= 0) return true;
    const Band::StretchKey key{command.texture, picture.version, part.x,    part.y,   part.w,
                               part.h,          onFrame.w,       onFrame.h, firstRow, rows};
    // Inserts an empty entry when the key is new; a failure below erases it again, after which the
    // reference must not be used.
    Band::Stretched& stretched = band.stretched[key];
    SDL_Renderer* renderer = band.renderer.get();
    if (!stretched.texture) {
        // Scaled whole as SDL scales it, without tint or blending, and the band's rows kept.
        TexturePtr scaled(SDL_CreateTexture(renderer, picture.format, SDL_TEXTUREACCESS_TARGET, onFrame.w, onFrame.h));
        stretched.texture.reset(SDL_CreateTexture(renderer, picture.format, SDL_TEXTUREACCESS_STATIC, onFrame.w, rows));
        if (!scaled || !stretched.texture) {
            band.stretched.erase(key);
            return false;
        }
        // With blending off and a neutral tint the pixels are scaled unchanged, so the kept rows
        // can serve any tint later.
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(copy, 255, 255, 255);
        SDL_SetTextureAlphaMod(copy, 255);
        SDL_SetRenderTarget(renderer, scaled.get());
        SDL_RenderCopy(renderer, copy, &part, nullptr);
        const int pitch = onFrame.w * SDL_BYTESPERPIXEL(picture.format);
        band.scratch.resize(static_cast<std::size_t>(pitch) * rows);
        const SDL_Rect kept{0, firstRow, onFrame.w, rows};
        SDL_RenderReadPixels(renderer, &kept, picture.format, band.scratch.data(), pitch);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_UpdateTexture(stretched.texture.get(), nullptr, band.scratch.data(), pitch);
        SDL_SetTextureBlendMode(copy, picture.blend);
        SDL_SetTextureBlendMode(stretched.texture.get(), picture.blend);
        // The target's viewport and clip went with the target change.
        const SDL_Rect viewport{command.viewport.x, command.viewport.y - band.top, command.viewport.w,
                                command.viewport.h};
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, command.clip ? &*command.clip : nullptr);
    }
    stretched.lastPaint = paints_;
    SDL_Texture* rowsTexture = stretched.texture.get();
    SDL_SetTextureColorMod(rowsTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(rowsTexture, tint.a);
    // Replaces the neutral tint set for scaling, so the copy is left in the same state whether or
    // not the rows were already there.
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, tint.a);
    // Back to viewport coordinates: with the viewport at y 100, the picture at 200 and firstRow
    // 70, y is 170; the band starting at 270 has its viewport at -170, so this lands on its row 0.
    const SDL_Rect at{onFrame.x - command.viewport.x, onFrame.y + firstRow - command.viewport.y, onFrame.w, rows};
    SDL_RenderCopy(renderer, rowsTexture, nullptr, &at);
    return true;
}

// Converts the frame to RGBA, each band writing its own rows of the target, so only the failure
// flag is shared. The target needs pitch bytes for each frame row. Commands recorded but not yet
// painted are not in the result.
bool BandedPainter::readFrame(void* pixels, int pitch) {
    std::atomic<bool> failed = false;
    team_.run([&](std::size_t index) {
        const Band& band = *bands_[index];
        const auto* from =
            static_cast<const Uint8*>(frame_->pixels) + static_cast<std::ptrdiff_t>(band.top) * frame_->pitch;
        auto* to = static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(band.top) * pitch;
        if (SDL_ConvertPixels(frame_->w, band.bottom - band.top, frame_->format->format, from, frame_->pitch,
                              SDL_PIXELFORMAT_RGBA32, to, pitch) != 0) {
            failed = true;
        }
    });
    return !failed;
}

// With the limit at 30, a texture last used in paint 10 is kept through paint 39 and dropped in
// paint 40. Only its address is used here, as the texture itself may be destroyed by then.
void BandedPainter::forgetUnused() {
    for (auto source = sources_.begin(); source != sources_.end();) {
        if (source->second->lastPaint + kKeepCopiesPaints > paints_) {
            ++source;
            continue;
        }
        for (const auto& band : bands_) band->copies.erase(source->first);
        source = sources_.erase(source);
    }
}

}  // namespace bw::render
