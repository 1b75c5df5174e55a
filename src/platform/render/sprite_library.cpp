/*
 * Turns sprite names into assets and keeps each result. On a name's first use, sprite calls
 * resolve, which looks in an index built once from the .atlas manifests under the root, then for a
 * loose PNG, and settles for a placeholder. loadTexture keeps textures by path. prefetch can
 * decode an atlas image on another thread beforehand; the surface waits in decoding_ until
 * loadTexture, on its caller's thread, makes the texture from it.
 */
#include "platform/render/sprite_library.h"

#include "platform/engine/log.h"
#include "platform/render/atlas_manifest.h"
#include "platform/render/placeholder.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bw::render {

namespace {

// Names come from data; one that is absolute or climbs out of the root never reaches the file system.
bool isSafeRelativeName(std::string_view name) {
    // Backslashes are refused everywhere, because only some platforms treat them as separators and
    // the check for ".." works on whole path parts. "a/../b" fails, while "a..b" passes.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    const std::filesystem::path path(name);
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// A file that cannot be opened reads as empty text, without an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SpriteAsset::SpriteAsset(std::string name, SDL_Texture* texture, SDL_Rect frame)
    : name_(std::move(name)), texture_(texture), frame_(frame) {
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // A 128 pixel wide frame at x = 256 on a texture 1024 wide gets x 0.25 and width 0.125.
    textureRect_ = {static_cast<float>(frame.x) / textureWidth, static_cast<float>(frame.y) / textureHeight,
                    static_cast<float>(frame.w) / textureWidth, static_cast<float>(frame.h) / textureHeight};
}

// Colour and label come from name_, not from the parameter, which has been moved from by then.
SpriteAsset::SpriteAsset(std::string name)
    : name_(std::move(name)),
      placeholderColor_(render::placeholderColor(name_)),
      placeholderLabel_(render::placeholderLabel(name_)) {}

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path root, TextureAtlas* atlas)
    : renderer_(renderer), root_(std::move(root)), atlas_(atlas) {
    // The decoder loads its codec on first use; doing that here keeps worker-thread decodes from racing on it.
    IMG_Init(IMG_INIT_PNG);
}

SpriteHandle SpriteLibrary::sprite(std::string_view name) {
    std::string key(name);
    auto found = sprites_.find(key);
    if (found == sprites_.end()) {
        auto asset = resolve(key);
        found = sprites_.emplace(std::move(key), std::move(asset)).first;
    }
    // The asset is held through a pointer, so the handle stays good as the map grows. Placeholders
    // are kept as well: a missing image is looked for and reported once.
    return found->second.get();
}

// True means there is nothing to wait for, not that an image exists: unsafe names, loose files and
// unknown names give true as well. For an atlas image not yet loaded, the call that starts the
// decode returns false, and later calls do so until it is done.
bool SpriteLibrary::prefetch(std::string_view name) {
    if (sprites_.contains(std::string(name)) || !isSafeRelativeName(name)) return true;
    indexAtlases();
    const auto frame = atlasFrames_.find(name);
    if (frame == atlasFrames_.end()) return true;
    const std::filesystem::path& path = frame->second.imagePath;
    if (textures_.contains(path)) return true;
    if (const auto pending = decoding_.find(path); pending != decoding_.end()) {
        // A wait of zero only polls. It depends on std::launch::async below, since a deferred task
        // would never report ready.
        return pending->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // The task holds its own copy of the path and touches no member, so the maps need no lock.
    decoding_.emplace(path, std::async(std::launch::async, [path] {
                          DecodedPage page{SurfacePtr(IMG_Load(path.c_str())), {}};
                          if (!page.surface) page.error = IMG_GetError();
                          // The decoder's error text lives in this thread's storage, which SDL frees only here.
                          SDL_TLSCleanup();
                          return page;
                      }));
    return false;
}

std::unique_ptr<SpriteAsset> SpriteLibrary::resolve(const std::string& name) {
    if (!isSafeRelativeName(name)) {
        engine::Log::warning(
            fmt::format("[Render] Sprite name \"{}\" is not a relative name; drawing a placeholder", name));
        return std::make_unique<SpriteAsset>(name);
    }
    indexAtlases();
    // A name listed in an atlas is not looked for as a loose file, even if the atlas image fails
    // to load or the frame does not fit it.
    if (const auto frame = atlasFrames_.find(name); frame != atlasFrames_.end()) {
        if (SDL_Texture* texture = loadTexture(frame->second.imagePath)) {
            int width = 0, height = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            const SDL_Rect& rect = frame->second.frame;
            // On a page 1024 wide, a frame at x = 1000 may be 24 wide but not 25.
            if (rect.x + rect.w <= width && rect.y + rect.h <= height) {
                return std::make_unique<SpriteAsset>(name, texture, rect);
            }
            engine::Log::warning(fmt::format("[Render] Sprite \"{}\" lies outside atlas \"{}\" ({}x{})", name,
                                             frame->second.atlasName, width, height));
        }
    } else {
        const std::filesystem::path file = root_ / (name + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            if (auto asset = loadImageFile(name, file)) return asset;
        }
    }
    engine::Log::warning(fmt::format("[Render] No image for sprite \"{}\"; drawing a placeholder", name));
    return std::make_unique<SpriteAsset>(name);
}

void SpriteLibrary::indexAtlases() {
    if (atlasesIndexed_) return;
    // Set before the search, so a missing root is not tried again; manifests added later go
    // unnoticed.
    atlasesIndexed_ = true;
    std::error_code error;
    if (!std::filesystem::is_directory(root_, error)) return;
    std::vector<std::filesystem::path> manifests;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".atlas") manifests.push_back(it->path());
    }
    // Directory order is unspecified. Sorting makes the same atlas win on each run when two hold
    // the same sprite name.
    std::sort(manifests.begin(), manifests.end());
    for (const auto& manifest : manifests) indexAtlas(manifest);
}

void SpriteLibrary::indexAtlas(const std::filesystem::path& manifestPath) {
    // "ui/icons.atlas" under the root is called "ui/icons" in messages.
    const std::string atlasName = manifestPath.lexically_relative(root_).replace_extension().generic_string();
    const AtlasManifest manifest = parseAtlasManifest(readFile(manifestPath));
    for (const std::string& problem : manifest.problems) {
        engine::Log::warning(fmt::format("[Render] Atlas \"{}\" {}; line skipped", atlasName, problem));
    }
    std::filesystem::path imagePath = manifestPath;
    imagePath.replace_extension(".png");
    for (const AtlasFrame& frame : manifest.frames) {
        // try_emplace leaves an existing entry alone, so the first atlas keeps the name and entry
        // then names that atlas for the warning.
        const auto [entry, added] = atlasFrames_.try_emplace(
            frame.name, AtlasEntry{imagePath, atlasName, SDL_Rect{frame.x, frame.y, frame.width, frame.height}});
        if (!added) {
            engine::Log::warning(fmt::format("[Render] Sprite \"{}\" of atlas \"{}\" is already in atlas \"{}\"",
                                             frame.name, atlasName, entry->second.atlasName));
        }
    }
}

std::unique_ptr<SpriteAsset> SpriteLibrary::loadImageFile(const std::string& name, const std::filesystem::path& path) {
    if (atlas_) {
        SurfacePtr loaded(IMG_Load(path.c_str()));
        // Small images go onto a shared page, where sprites can share draw calls. One that is too
        // large, or finds no slot, gets a texture of its own below.
        if (loaded && loaded->w <= kMaxPackedSide && loaded->h <= kMaxPackedSide) {
            if (const std::optional<AtlasSlot> slot = atlas_->insert(*loaded)) {
                const auto page = static_cast<float>(TextureAtlas::kPageSize);
                // Rounds because a coordinate times the page size may come out as 127.99999, which
                // a plain cast would turn into 127 instead of 128.
                const SDL_Rect frame{static_cast<int>(std::lround(slot->uv.x * page)),
                                     static_cast<int>(std::lround(slot->uv.y * page)), loaded->w, loaded->h};
                return std::make_unique<SpriteAsset>(name, slot->texture, frame);
            }
        }
    }
    SDL_Texture* texture = loadTexture(path);
    if (!texture) return nullptr;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return std::make_unique<SpriteAsset>(name, texture, SDL_Rect{0, 0, width, height});
}

SDL_Texture* SpriteLibrary::loadTexture(const std::filesystem::path& path) {
    // The texture found may be null, from a load that failed before.
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second.get();
    TexturePtr texture;
    std::string error;
    if (const auto pending = decoding_.find(path); pending != decoding_.end()) {
        // Waits if the decode is still running, so asking for a sprite early stalls the caller but
        // does not decode the image twice.
        DecodedPage decoded = pending->second.get();
        decoding_.erase(pending);
        if (decoded.surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, decoded.surface.get()));
        // SDL keeps error texts per thread: a failed decode brings its text along from the worker,
        // while a failed texture creation left its own on this thread.
        error = decoded.surface ? SDL_GetError() : decoded.error;
    } else {
        texture.reset(IMG_LoadTexture(renderer_, path.c_str()));
        error = IMG_GetError();
    }
    if (!texture) {
        engine::Log::error(fmt::format("[Render] Could not load image {}: {}", path.string(), error));
    } else {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // A failed load is remembered too, so a broken file is reported once.
    return textures_.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace bw::render
