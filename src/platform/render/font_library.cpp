#include "platform/render/font_library.h"

#include "platform/engine/log.h"
#include "platform/render/text_layout.h"

#include <fmt/format.h>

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

}  // namespace

FontLibrary::TtfSession::TtfSession() : ready(TTF_Init() == 0) {
    if (!ready) engine::Log::error(fmt::format("[Render] Text is off: SDL_ttf did not start: {}", TTF_GetError()));
}

FontLibrary::TtfSession::~TtfSession() {
    if (ready) TTF_Quit();
}

FontLibrary::FontLibrary(SDL_Renderer* renderer, FontOptions options, TextureAtlas* atlas)
    : renderer_(renderer), options_(std::move(options)), atlas_(atlas) {}

FontLibrary::~FontLibrary() {
    lines_.clear();
    fonts_.clear();
}

std::size_t FontLibrary::KeyHash::operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string_view>{}(key.text);
    const std::uint64_t rest = (static_cast<std::uint64_t>(widthBits(key.maxWidth)) << 32) ^
                               (static_cast<std::uint64_t>(key.pixelSize) << 1) ^ static_cast<std::uint64_t>(key.face);
    hash ^= std::hash<std::uint64_t>{}(rest) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

bool FontLibrary::KeyEqual::same(const TextKey& x, const TextKey& y) {
    return x.face == y.face && x.pixelSize == y.pixelSize && widthBits(x.maxWidth) == widthBits(y.maxWidth) &&
           x.text == y.text;
}

int FontLibrary::pixelSizeFor(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
}

bool FontLibrary::available(FontFace face) {
    return font(face, 16) != nullptr;
}

TTF_Font* FontLibrary::font(FontFace face, int pixelSize) {
    const auto faceIndex = static_cast<std::size_t>(face);
    if (!session_.ready || faceFailed_[faceIndex]) return nullptr;
    const auto key = std::make_pair(face, pixelSize);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
    const std::filesystem::path path =
        options_.directory / (face == FontFace::Bold ? options_.boldFile : options_.regularFile);
    FontPtr opened(TTF_OpenFont(path.c_str(), pixelSize));
    if (!opened) {
        faceFailed_[faceIndex] = true;
        engine::Log::error(fmt::format("[Render] Font {} could not be opened ({}); its text is not drawn",
                                       path.string(), TTF_GetError()));
        return nullptr;
    }
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

Vec2 FontLibrary::measure(std::string_view text, const TextStyle& style, float maxWidth) {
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
        if (TTF_Font* ttf = font(face, pixelSize)) {
            std::string scratch;
            const auto measureWidth = [ttf, &scratch](std::string_view part) {
                scratch.assign(part);
                int width = 0;
                TTF_SizeUTF8(ttf, scratch.c_str(), &width, nullptr);
                return static_cast<float>(width);
            };
            TextLayout& result = cached.layout;
            for (const std::string_view line : breakLines(text, maxWidth, measureWidth)) {
                result.lines.push_back({std::string(line), measureWidth(line)});
                result.width = std::max(result.width, result.lines.back().width);
            }
            result.lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
            result.height =
                static_cast<float>(result.lines.size() - 1) * result.lineSkip + static_cast<float>(TTF_FontHeight(ttf));
        }
        found = layouts_.emplace(StoredKey(key), std::move(cached)).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.layout;
}

const LineTexture* FontLibrary::lineTexture(std::string_view line, FontFace face, int pixelSize) {
    if (line.empty()) return nullptr;
    const TextKey key{line, face, pixelSize, 0.0f};
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        TTF_Font* ttf = font(face, pixelSize);
        if (!ttf) return nullptr;
        found = lines_.emplace(StoredKey(key), print(ttf, line)).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.texture ? &found->second : nullptr;
}

LineTexture FontLibrary::print(TTF_Font* ttf, std::string_view line) {
    const std::string text(line);
    SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}));
    LineTexture printed;
    if (!surface) {
        engine::Log::error(fmt::format("[Render] Could not print text \"{}\": {}", text, TTF_GetError()));
        return printed;
    }
    printed.width = surface->w;
    printed.height = surface->h;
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
        std::erase_if(layouts_, [this](const auto& entry) { return entry.second.lastUsedFrame != frame_; });
    }
    if (lines_.size() > kMaxCachedLines) {
        for (auto it = lines_.begin(); it != lines_.end();) {
            if (it->second.lastUsedFrame == frame_) {
                ++it;
                continue;
            }
            if (it->second.slot) atlas_->release(*it->second.slot);
            it = lines_.erase(it);
        }
    }
    ++frame_;
}

}  // namespace bw::render
