/*
 * Turns text into cached layouts and printed line textures with SDL_ttf. Text is cut into runs of
 * one font each: the face's primary font, or a fallback looked for only when a character needs it.
 * measure() goes through layout(), which breaks and measures lines; lineTexture() prints the runs
 * of one line and uploads them to the atlas or to a texture of their own. Fonts open on demand by
 * slot and pixel size. Cache entries carry the frame of their last use, by which endFrame()
 * chooses what to drop, so it must follow the frame's text calls.
 */
#include "platform/render/font_library.h"

#include "platform/engine/log.h"
#include "platform/render/text_layout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace bw::render {

namespace {

constexpr int kMaxPixelSize = 1024;

// Bits of a wrap width, with both zeros alike.
std::uint32_t widthBits(float width) {
    return width == 0.0f ? 0u : std::bit_cast<std::uint32_t>(width);
}

bool isControl(std::uint32_t codePoint) {
    // The ASCII controls, DELETE and 0x80 to 0x9F: none of them is looked up in the fallback or
    // counted as missing.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

}  // namespace

FontLibrary::TtfSession::TtfSession() : ready(TTF_Init() == 0) {
    if (!ready) engine::Log::error(fmt::format("[Render] Text is off: SDL_ttf did not start: {}", TTF_GetError()));
}

FontLibrary::TtfSession::~TtfSession() {
    // SDL_ttf counts its starts, so a quit is owed only for a start that worked.
    if (ready) TTF_Quit();
}

FontLibrary::FontLibrary(SDL_Renderer* renderer, FontOptions options, TextureAtlas* atlas)
    : renderer_(renderer), options_(std::move(options)), atlas_(atlas) {}

FontLibrary::~FontLibrary() {
    // Textures must go while the renderer still lives, and fonts must close before the session
    // calls TTF_Quit, which happens after this body.
    lines_.clear();
    fonts_.clear();
}

std::size_t FontLibrary::KeyHash::operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string_view>{}(key.text);
    // The wrap width takes the high 32 bits; the pixel size is moved up one bit to leave the
    // lowest to the face.
    const std::uint64_t rest = (static_cast<std::uint64_t>(widthBits(key.maxWidth)) << 32) ^
                               (static_cast<std::uint64_t>(key.pixelSize) << 1) ^ static_cast<std::uint64_t>(key.face);
    hash ^= std::hash<std::uint64_t>{}(rest) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

bool FontLibrary::KeyEqual::same(const TextKey& x, const TextKey& y) {
    // Widths are compared by the same bits that are hashed, so equal keys have equal hashes and
    // even a NaN width finds its own entry.
    return x.face == y.face && x.pixelSize == y.pixelSize && widthBits(x.maxWidth) == widthBits(y.maxWidth) &&
           x.text == y.text;
}

int FontLibrary::pixelSizeFor(float size) {
    // Rounds before clamping: 20.4 gives 20, while 0.3 rounds to 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
}

bool FontLibrary::available(FontFace face) {
    return font(face, 16) != nullptr;
}

std::size_t FontLibrary::missingGlyphs(std::string_view text, FontFace face) {
    constexpr int kProbeSize = 16;
    TTF_Font* primary = font(face, kProbeSize);
    std::size_t missing = 0;
    // decodeUtf8 moves pos past the character it reads, which is what ends the loop. Repeats count
    // again: a character that neither font has, occurring three times, adds 3.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::uint32_t codePoint = decodeUtf8(text, pos);
        if (isControl(codePoint)) continue;
        if (primary && TTF_GlyphIsProvided32(primary, codePoint)) continue;
        TTF_Font* fallback = fallbackFont(face, kProbeSize);
        if (!fallback || !TTF_GlyphIsProvided32(fallback, codePoint)) ++missing;
    }
    return missing;
}

TTF_Font* FontLibrary::font(FontFace face, int pixelSize) {
    return open(face == FontFace::Bold ? Slot::Bold : Slot::Regular, pixelSize);
}

TTF_Font* FontLibrary::fallbackFont(FontFace face, int pixelSize) {
    // Two levels of optional: the outer one is empty until the search has run, the inner one when
    // it found nothing. The search and its error message therefore happen once.
    if (!fallbackFile_) {
        fallbackFile_ = findFontCovering(options_.fallbackFamily, options_.fallbackLanguages);
        if (!*fallbackFile_) {
            engine::Log::error(fmt::format(
                "[Render] No font for {} ({}) is installed; characters {} lacks print as boxes",
                fmt::join(options_.fallbackLanguages, ", "),
                options_.fallbackFamily.empty() ? "any family" : options_.fallbackFamily, options_.regularFile));
        }
    }
    if (!*fallbackFile_) return nullptr;
    return open(face == FontFace::Bold ? Slot::FallbackBold : Slot::Fallback, pixelSize);
}

TTF_Font* FontLibrary::open(Slot slot, int pixelSize) {
    const auto slotIndex = static_cast<std::size_t>(slot);
    // Tested before the cache: once a slot has failed at one size, sizes opened earlier are no
    // longer handed out either.
    if (!session_.ready || slotFailed_[slotIndex]) return nullptr;
    const auto key = std::make_pair(slot, pixelSize);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
    const bool fallback = slot == Slot::Fallback || slot == Slot::FallbackBold;
    const std::filesystem::path path = fallback             ? (*fallbackFile_)->path
                                       : slot == Slot::Bold ? options_.directory / options_.boldFile
                                                            : options_.directory / options_.regularFile;
    // The index picks a face within a file that holds several; the regular and bold files use
    // their first.
    FontPtr opened(TTF_OpenFontIndex(path.c_str(), pixelSize, fallback ? (*fallbackFile_)->index : 0));
    if (!opened) {
        // Remembered for the slot at all sizes, so the error is not logged on each call. Both
        // fallback slots read the same file, so one failing closes both.
        slotFailed_[slotIndex] = true;
        if (fallback)
            slotFailed_[static_cast<std::size_t>(slot == Slot::Fallback ? Slot::FallbackBold : Slot::Fallback)] = true;
        engine::Log::error(fmt::format("[Render] Font {} could not be opened ({}); {}", path.string(), TTF_GetError(),
                                       fallback ? "characters only it has print as boxes" : "its text is not drawn"));
        return nullptr;
    }
    // The fallback font has no bold face of its own.
    if (slot == Slot::FallbackBold) TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

// The result is the member runs_, overwritten by the next call, and its texts are views into
// `text`: use it before calling again and while `text` lives. It is empty when the primary font is
// unavailable.
const std::vector<FontLibrary::Run>& FontLibrary::runs(std::string_view text, FontFace face, int pixelSize) {
    runs_.clear();
    TTF_Font* primary = font(face, pixelSize);
    if (!primary) return runs_;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const std::uint32_t codePoint = decodeUtf8(text, pos);
        TTF_Font* chosen = primary;
        // A character that neither font has stays with the primary, which prints its box.
        if (!isControl(codePoint) && !TTF_GlyphIsProvided32(primary, codePoint)) {
            TTF_Font* fallback = fallbackFont(face, pixelSize);
            if (fallback && TTF_GlyphIsProvided32(fallback, codePoint)) chosen = fallback;
        }
        if (!runs_.empty() && runs_.back().font == chosen) {
            // Characters are taken in order without gaps, so lengthening the last view takes in
            // exactly this one.
            runs_.back().text = std::string_view(runs_.back().text.data(), runs_.back().text.size() + (pos - start));
        } else {
            runs_.push_back({text.substr(start, pos - start), chosen});
        }
    }
    return runs_;
}

float FontLibrary::width(const std::vector<Run>& runs, std::string& scratch) {
    int total = 0;
    for (const Run& run : runs) {
        // SDL_ttf wants a terminated string, which a view into a longer text is not; the caller's
        // scratch string spares an allocation per run.
        scratch.assign(run.text);
        int width = 0;
        TTF_SizeUTF8(run.font, scratch.c_str(), &width, nullptr);
        total += width;
    }
    return static_cast<float>(total);
}

Vec2 FontLibrary::measure(std::string_view text, const TextStyle& style, float maxWidth) {
    // Fonts open at whole sizes, so the layout is made at that size and scaled. Size 20.4 uses 20
    // with scale 1.02: a wrap width of 102 becomes 100 there, and the results are multiplied by
    // 1.02.
    const int pixelSize = pixelSizeFor(style.size);
    const float scale = style.size / static_cast<float>(pixelSize);
    const TextLayout& measured = layout(text, style.face, pixelSize, maxWidth / scale);
    return {measured.width * scale, measured.height * scale};
}

const TextLayout& FontLibrary::layout(std::string_view text, FontFace face, int pixelSize, float maxWidth) {
    const TextKey key{text, face, pixelSize, maxWidth};
    auto found = layouts_.find(key);
    if (found == layouts_.end()) {
        CachedLayout cached;
        if (TTF_Font* primary = font(face, pixelSize)) {
            std::string scratch;
            int lineSkip = TTF_FontLineSkip(primary);
            int fontHeight = TTF_FontHeight(primary);
            // Overwrites runs_ on each call, so no earlier result of runs() may be in use while
            // lines are being broken.
            const auto measureWidth = [this, face, pixelSize, &scratch](std::string_view part) {
                return width(runs(part, face, pixelSize), scratch);
            };
            TextLayout& result = cached.layout;
            for (const std::string_view line : breakLines(text, maxWidth, measureWidth)) {
                const std::vector<Run>& lineRuns = runs(line, face, pixelSize);
                for (const Run& run : lineRuns) {
                    // The largest skip of any font used applies to the whole block, so a single
                    // fallback character spaces all its lines.
                    lineSkip = std::max(lineSkip, TTF_FontLineSkip(run.font));
                    fontHeight = std::max(fontHeight, TTF_FontHeight(run.font));
                }
                result.lines.push_back({std::string(line), width(lineRuns, scratch)});
                result.width = std::max(result.width, result.lines.back().width);
            }
            result.lineSkip = static_cast<float>(lineSkip);
            // Three lines with a skip of 20 and a font height of 18 make 2 * 20 + 18 = 58.
            result.height =
                static_cast<float>(result.lines.size() - 1) * result.lineSkip + static_cast<float>(fontHeight);
        }
        found = layouts_.emplace(StoredKey(key), std::move(cached)).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.layout;
}

const LineTexture* FontLibrary::lineTexture(std::string_view line, FontFace face, int pixelSize) {
    if (line.empty()) return nullptr;
    // A single line is not wrapped, so its width in the key is fixed at 0.
    const TextKey key{line, face, pixelSize, 0.0f};
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        const std::vector<Run>& lineRuns = runs(line, face, pixelSize);
        if (lineRuns.empty()) return nullptr;
        // A failed print is stored as well, without a texture, so it is not tried and logged again
        // while the entry stays.
        found = lines_.emplace(StoredKey(key), print(lineRuns)).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.texture ? &found->second : nullptr;
}

LineTexture FontLibrary::print(const std::vector<Run>& runs) {
    // Joins the views from the first run to the last, which works only because runs are
    // neighbouring pieces of one string; `runs` must not be empty.
    const std::string_view whole(
        runs.front().text.data(),
        static_cast<std::size_t>(runs.back().text.data() + runs.back().text.size() - runs.front().text.data()));
    std::vector<SurfacePtr> pieces;
    int ascent = 0;
    int belowBaseline = 0;
    int totalWidth = 0;
    for (const Run& run : runs) {
        const std::string text(run.text);
        // Printed in white so that a tint can give it any colour when drawn; the cache key holds
        // no colour.
        SurfacePtr piece(TTF_RenderUTF8_Blended(run.font, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!piece) {
            engine::Log::error(fmt::format("[Render] Could not print text \"{}\": {}", text, TTF_GetError()));
            return {};
        }
        ascent = std::max(ascent, TTF_FontAscent(run.font));
        // Ascent and depth are maximised apart: pieces with ascents 12 and 15 and heights 16 and
        // 18 need 15 + 4 = 19 rows, the first starting at row 3.
        belowBaseline = std::max(belowBaseline, piece->h - TTF_FontAscent(run.font));
        totalWidth += piece->w;
        pieces.push_back(std::move(piece));
    }
    if (pieces.size() == 1) return upload(std::move(pieces.front()), whole);
    // Pieces side by side on one baseline.
    SurfacePtr joined(
        SDL_CreateRGBSurfaceWithFormat(0, totalWidth, ascent + belowBaseline, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!joined) {
        engine::Log::error(fmt::format("[Render] Could not print text \"{}\": {}", whole, SDL_GetError()));
        return {};
    }
    SDL_FillRect(joined.get(), nullptr, 0);
    int x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SDL_Rect place{x, ascent - TTF_FontAscent(runs[i].font), pieces[i]->w, pieces[i]->h};
        // Copies colour and alpha as they are. Blending onto the empty surface would multiply the
        // white by its alpha and darken the glyph edges.
        SDL_SetSurfaceBlendMode(pieces[i].get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(pieces[i].get(), nullptr, joined.get(), &place);
        x += pieces[i]->w;
    }
    return upload(std::move(joined), whole);
}

LineTexture FontLibrary::upload(SurfacePtr surface, std::string_view text) {
    LineTexture printed;
    printed.width = surface->w;
    printed.height = surface->h;
    // Without an atlas, or when it returns no slot, the line gets a texture of its own below.
    if (atlas_) printed.slot = atlas_->insert(*surface);
    if (printed.slot) {
        printed.texture = printed.slot->texture;
        printed.uv = printed.slot->uv;
        return printed;
    }
    printed.ownTexture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!printed.ownTexture) {
        engine::Log::error(fmt::format("[Render] Could not print text \"{}\": {}", text, SDL_GetError()));
        return printed;
    }
    SDL_SetTextureBlendMode(printed.ownTexture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(printed.ownTexture.get(), SDL_ScaleModeLinear);
    printed.texture = printed.ownTexture.get();
    return printed;
}

void FontLibrary::endFrame() {
    if (layouts_.size() > kMaxCachedLayouts) {
        // Entries used in this frame stay even if they alone exceed the limit.
        std::erase_if(layouts_, [this](const auto& entry) { return entry.second.lastUsedFrame != frame_; });
    }
    if (lines_.size() > kMaxCachedLines) {
        for (auto it = lines_.begin(); it != lines_.end();) {
            if (it->second.lastUsedFrame == frame_) {
                ++it;
                continue;
            }
            // The slot is known only to this entry, so it goes back to the atlas before the entry
            // is erased.
            if (it->second.slot) atlas_->release(*it->second.slot);
            it = lines_.erase(it);
        }
    }
    // Must come last: the tests above compare with the frame just finished, and counting up first
    // would make every entry look unused.
    ++frame_;
}

}  // namespace bw::render
