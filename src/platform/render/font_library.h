#pragma once

#include "platform/render/font_lookup.h"
#include "platform/render/geometry.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/texture_atlas.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw::render {

enum class FontFace { Regular, Bold };

struct TextStyle {
    FontFace face = FontFace::Regular;
    // Em size in view units; with an unscaled view, pixels.
    float size = 32.0f;
};

struct FontOptions {
    std::filesystem::path directory = "/usr/share/fonts/truetype/dejavu";
    std::string regularFile = "DejaVuSans.ttf";
    std::string boldFile = "DejaVuSans-Bold.ttf";
    // Characters the faces above lack are printed with the font fontconfig finds for this family that supports
    // all these languages; an empty family takes any font that does.
    std::string fallbackFamily = "WenQuanYi Micro Hei";
    std::vector<std::string> fallbackLanguages = {"ja", "ko", "zh-cn", "zh-tw"};
};

// Text broken into printed lines at one pixel size. Line i's top is at i * lineSkip; the block is
// `width` wide (its widest line) and `height` high.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    float width = 0.0f;
    float height = 0.0f;
    float lineSkip = 0.0f;
};

// A printed line in white, to be tinted by vertex colour: `uv` of `texture`, which is a shared atlas page or,
// for a line too large for one, a texture of its own.
struct LineTexture {
    SDL_Texture* texture = nullptr;
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};
    int width = 0;
    int height = 0;
    std::uint64_t lastUsedFrame = 0;
    TexturePtr ownTexture;
    std::optional<AtlasSlot> slot;
};

// The DejaVu faces by pixel size, text layout and cached textures of printed lines. A character a face lacks
// is printed with the fallback font when that has it, so one line may mix fonts; line metrics are the largest
// of the fonts the text uses. A face whose file is missing or unreadable is logged once; its text then
// measures 0 x 0 and draws nothing. A missing fallback font is logged once; characters only it has print as
// the face's missing-glyph box. With an atlas, printed lines go into its pages; without one each gets a
// texture of its own.
class FontLibrary {
public:
    FontLibrary(SDL_Renderer* renderer, FontOptions options, TextureAtlas* atlas = nullptr);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available(FontFace face);
    // Characters of `text` (other than control characters) that neither the face nor the fallback font has.
    std::size_t missingGlyphs(std::string_view text, FontFace face);
    // Printed width and height of `text` in the style's view units; maxWidth > 0 wraps lines.
    Vec2 measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
    // Layout at a whole pixel size; maxWidth in the same pixels.
    const TextLayout& layout(std::string_view text, FontFace face, int pixelSize, float maxWidth);
    // Null for an empty line or a face that is not available.
    const LineTexture* lineTexture(std::string_view line, FontFace face, int pixelSize);
    // Ends a frame: when a cache has grown past its bound, drops what this frame did not use.
    void endFrame();

    static int pixelSizeFor(float size);

    // Past these counts, entries the frame did not use are dropped at its end.
    static constexpr std::size_t kMaxCachedLayouts = 4096;
    static constexpr std::size_t kMaxCachedLines = 2048;
    std::size_t cachedLineTextures() const { return lines_.size(); }

private:
    // What a layout or a printed line is cached by; lookups take a view of the text and allocate nothing.
    struct TextKey {
        std::string_view text;
        FontFace face;
        int pixelSize;
        float maxWidth;
    };
    struct StoredKey {
        std::string text;
        FontFace face;
        int pixelSize;
        float maxWidth;
        explicit StoredKey(const TextKey& key)
            : text(key.text), face(key.face), pixelSize(key.pixelSize), maxWidth(key.maxWidth) {}
        TextKey view() const { return {text, face, pixelSize, maxWidth}; }
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKey& key) const;
        std::size_t operator()(const StoredKey& key) const { return (*this)(key.view()); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static bool same(const TextKey& x, const TextKey& y);
        template <typename X, typename Y>
        bool operator()(const X& x, const Y& y) const {
            return same(asView(x), asView(y));
        }
        static TextKey asView(const TextKey& key) { return key; }
        static TextKey asView(const StoredKey& key) { return key.view(); }
    };
    template <typename Value>
    using TextCache = std::unordered_map<StoredKey, Value, KeyHash, KeyEqual>;

    struct CachedLayout {
        TextLayout layout;
        std::uint64_t lastUsedFrame = 0;
    };
    struct TtfSession {
        TtfSession();
        ~TtfSession();
        bool ready = false;
    };

    // A stretch of text printed with one font.
    struct Run {
        std::string_view text;
        TTF_Font* font;
    };
    enum class Slot { Regular, Bold, Fallback, FallbackBold };
    static constexpr std::size_t kSlots = 4;

    TTF_Font* font(FontFace face, int pixelSize);
    TTF_Font* fallbackFont(FontFace face, int pixelSize);
    TTF_Font* open(Slot slot, int pixelSize);
    // Splits text into runs by the first font that has each character; nothing when the face is unavailable.
    const std::vector<Run>& runs(std::string_view text, FontFace face, int pixelSize);
    static float width(const std::vector<Run>& runs, std::string& scratch);
    LineTexture print(const std::vector<Run>& runs);
    LineTexture upload(SurfacePtr surface, std::string_view text);

    TtfSession session_;
    SDL_Renderer* renderer_;
    FontOptions options_;
    std::array<bool, kSlots> slotFailed_{};
    std::optional<std::optional<FontFile>> fallbackFile_;
    std::map<std::pair<Slot, int>, FontPtr> fonts_;
    std::vector<Run> runs_;
    TextureAtlas* atlas_;
    TextCache<CachedLayout> layouts_;
    TextCache<LineTexture> lines_;
    std::uint64_t frame_ = 0;
};

}  // namespace bw::render
