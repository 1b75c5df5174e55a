/*
 * Turns the names in the map data into sprite names, and those into sizes, prefetch requests and
 * bake sprites. spriteNamesOf and the baker's source resolve names themselves, while worldSize and
 * prefetch expect resolved ones. The render system is looked up in each call, since it may not
 * exist yet.
 */
#include "town/map/render/map_sprites.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/world_render_system.h"
#include "town/map/data/ser_group.h"
#include "town/map/data/ser_object.h"
#include "town/map/map_config.h"

#include <set>

namespace bw::MapSprites {

std::string resolve(const std::optional<std::string>& name) {
    const MapConfig* config = MapConfig::Instance();
    // Without a configuration a missing name gives an empty string, which the functions below
    // treat as no picture.
    if (!name) return config ? config->mapSprites.defaultValue : std::string{};
    if (config) {
        const auto found = config->mapSprites.dic.find(*name);
        if (found != config->mapSprites.dic.end()) return found->second;
    }
    return *name;
}

render::Vec2 worldSize(const std::string& spriteName) {
    render::WorldRenderSystem* system = render::WorldRenderSystem::tryCurrent();
    if (!system || spriteName.empty()) return {1.0f, 1.0f};
    const render::SpriteHandle sprite = system->renderer().sprites().sprite(spriteName);
    if (!sprite || !sprite->hasImage()) return {1.0f, 1.0f};
    // A picture of 250 by 120 pixels measures 2.5 by 1.2 units.
    return {static_cast<float>(sprite->width()) / kPixelsPerUnit,
            static_cast<float>(sprite->height()) / kPixelsPerUnit};
}

namespace {

void collectSpriteNames(const SerGroup& group, std::set<std::string>& names) {
    for (const SerGroupPtr& child : group.childGroups) collectSpriteNames(*child, names);
    for (const SerObjectPtr& object : group.childObjects) {
        names.insert(resolve(object->spriteName));
        if (!object->statesDictionary) continue;
        for (const auto& [stateId, state] : *object->statesDictionary) {
            // A state without its own texture is passed over; resolving it would add the
            // dictionary's default.
            if (state.stateTexture) names.insert(resolve(state.stateTexture));
        }
    }
}

}  // namespace

std::vector<std::string> spriteNamesOf(const SerGroup& root) {
    std::set<std::string> names;
    collectSpriteNames(root, names);
    // Names that resolved to nothing share one empty entry in the set, which must not reach
    // prefetch.
    names.erase(std::string{});
    return {names.begin(), names.end()};
}

bool prefetch(const std::vector<std::string>& spriteNames) {
    render::WorldRenderSystem* system = render::WorldRenderSystem::tryCurrent();
    if (!system) return true;
    bool ready = true;
    // The call stands before `&&` so that it runs for every name; the other way round, the first
    // one not ready would keep the rest from being started.
    for (const std::string& name : spriteNames) ready = system->renderer().sprites().prefetch(name) && ready;
    return ready;
}

IsoBacking::SpriteSource bakeSource() {
    return [](const std::string& name) -> std::optional<BakeSprite> {
        render::WorldRenderSystem* system = render::WorldRenderSystem::tryCurrent();
        if (!system) return std::nullopt;
        const std::string resolved = resolve(name);
        if (resolved.empty()) return std::nullopt;
        const render::SpriteHandle sprite = system->renderer().sprites().sprite(resolved);
        if (!sprite) return std::nullopt;
        return BakeSprite::quad(sprite, worldSize(resolved));
    };
}

}  // namespace bw::MapSprites
