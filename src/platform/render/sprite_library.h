#pragma once

#include "platform/render/color.h"
#include "platform/render/geometry.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/texture_atlas.h"

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bw::render {

// A named sprite: a frame of a texture, or, when no image exists for the name, a placeholder.
class SpriteAsset {
public:
    SpriteAsset(std::string name, SDL_Texture* texture, SDL_Rect frame);
    explicit SpriteAsset(std::string name);  // a placeholder

    const std::string& name() const { return name_; }
    bool hasImage() const { return texture_ != nullptr; }
    SDL_Texture* texture() const { return texture_; }
    // Size of the image in pixels; 0 x 0 for a placeholder.
    int width() const { return frame_.w; }
    int height() const { return frame_.h; }
    // The frame in the texture, in texture coordinates 0..1.
    RectF textureRect() const { return textureRect_; }

    Color placeholderColor() const { return placeholderColor_; }
    const std::string& placeholderLabel() const { return placeholderLabel_; }

private:
    std::string name_;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect frame_{};
    RectF textureRect_{0.0f, 0.0f, 1.0f, 1.0f};
    Color placeholderColor_;
    std::string placeholderLabel_;
};

// Stays valid as long as the library that handed it out.
using SpriteHandle = const SpriteAsset*;

// Sprites by name under a root folder. A name is looked up, in this order, among the frames of the atlases
// found anywhere below the root (see atlas_manifest.h), then as the file "<root>/<name>.png"; failing both it
// is a placeholder, and the name is logged once. Textures load on first use and stay until the library goes.
// With an atlas, small image files are copied into its pages instead of getting textures of their own.
class SpriteLibrary {
public:
    // Image files up to this size on either side go into the atlas.
    static constexpr int kMaxPackedSide = 256;

    SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path root, TextureAtlas* atlas = nullptr);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Never null.
    SpriteHandle sprite(std::string_view name);
    // Starts decoding the atlas page that holds `name` on a worker thread, when it is not loaded yet. True once
    // `sprite(name)` decodes nothing: the page is loaded or decoded, or the name is no atlas frame. The texture
    // is still made on this thread, by the first `sprite` of the page.
    bool prefetch(std::string_view name);

private:
    struct DecodedPage {
        SurfacePtr surface;
        std::string error;  // the decoder's, when `surface` is none
    };
    struct AtlasEntry {
        std::filesystem::path imagePath;
        std::string atlasName;
        SDL_Rect frame;
    };

    void indexAtlases();
    void indexAtlas(const std::filesystem::path& manifestPath);
    std::unique_ptr<SpriteAsset> resolve(const std::string& name);
    SDL_Texture* loadTexture(const std::filesystem::path& path);
    std::unique_ptr<SpriteAsset> loadImageFile(const std::string& name, const std::filesystem::path& path);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    TextureAtlas* atlas_;
    bool atlasesIndexed_ = false;
    std::map<std::string, AtlasEntry, std::less<>> atlasFrames_;
    std::map<std::filesystem::path, TexturePtr> textures_;
    std::map<std::filesystem::path, std::future<DecodedPage>> decoding_;
    std::unordered_map<std::string, std::unique_ptr<SpriteAsset>> sprites_;
};

}  // namespace bw::render
