#include "platform/render/font_library.h"

#include "platform/engine/log.h"
#include "platform/render/text_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bw::render {

namespace {

constexpr int kMaxPixelSize = 1024;

template <typename Cache>
void dropUnused(Cache& cache, std::size_t bound, std::uint64_t frame) {
    if (cache.size() <= bound) return;
    std::erase_if(cache, [frame](const auto& entry) { return entry.second.lastUsedFrame != frame; });
}

}  // namespace

FontLibrary::TtfSession::TtfSession() : ready(TTF_Init() == 0) {
    if (!ready) engine::Log::error(fmt::format("[Render] Text is off: SDL_ttf did not start: {}", TTF_GetError()));
}

FontLibrary::TtfSession::~TtfSession() {
    if (ready) TTF_Quit();
}

FontLibrary::FontLibrary(SDL_Renderer* renderer, FontOptions options)
    : renderer_(renderer), options_(std::move(options)) {}

FontLibrary::~FontLibrary() {
    lines_.clear();
    fonts_.clear();
}

const std::string& FontLibrary::cacheKey(std::string_view text, FontFace face, int pixelSize, float maxWidth) {
    keyBuffer_.clear();
    fmt::format_to(std::back_inserter(keyBuffer_), "{}:{}:{}:{}", static_cast<int>(face), pixelSize, maxWidth, text);
    return keyBuffer_;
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
    auto found = layouts_.find(cacheKey(text, face, pixelSize, maxWidth));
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
        found = layouts_.emplace(keyBuffer_, std::move(cached)).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.layout;
}

const LineTexture* FontLibrary::lineTexture(std::string_view line, FontFace face, int pixelSize) {
    if (line.empty()) return nullptr;
    auto found = lines_.find(cacheKey(line, face, pixelSize, 0.0f));
    if (found == lines_.end()) {
        TTF_Font* ttf = font(face, pixelSize);
        if (!ttf) return nullptr;
        const std::string text(line);
        SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}));
        LineTexture printed;
        if (surface) {
            printed.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            printed.width = surface->w;
            printed.height = surface->h;
        }
        if (!printed.texture) {
            engine::Log::error(fmt::format("[Render] Could not print text \"{}\": {}", text, TTF_GetError()));
        } else {
            SDL_SetTextureBlendMode(printed.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(printed.texture.get(), SDL_ScaleModeLinear);
        }
        found = lines_.emplace(keyBuffer_, std::move(printed)).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.texture ? &found->second : nullptr;
}

void FontLibrary::endFrame() {
    dropUnused(layouts_, kMaxCachedLayouts, frame_);
    dropUnused(lines_, kMaxCachedLines, frame_);
    ++frame_;
}

}  // namespace bw::render
