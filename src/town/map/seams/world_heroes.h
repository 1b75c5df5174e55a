#pragma once

#include "platform/engine/vector3.h"
#include "town/map/data/map_data_enums.h"

#include <functional>
#include <memory>
#include <optional>

namespace bw {

class SerObject;
class WorldRenderer;

// The characters of one drawn town map as the map view reaches them; the characters subsystem provides the
// real controller at start-up, and without it a map has no characters.
class IWorldHeroes {
public:
    enum class MapInitMode { Async = 0, DebugSync = 1 };

    virtual ~IWorldHeroes() = default;
    // Starts the planning loop.
    virtual void init() = 0;
    // Places the characters of the drawn world; the camera goes to `overrideCameraPosition` when given.
    virtual void initMainHero(MapInitMode mode, std::optional<engine::Vector3> overrideCameraPosition) = 0;
    // A clickable map object was tapped: the characters may react to its category.
    virtual void onObjectClick(SerObject& mapObject, ClickActionCategory category) = 0;
    // Ends the loop and removes every character.
    virtual void destroy() = 0;
    virtual void pauseHeroesAnimations() = 0;
    virtual void resumeHeroesAnimations() = 0;
    virtual void hideAllHeroes() = 0;
    virtual void showAllHeroes() = 0;
};

// No characters at all.
class NullWorldHeroes final : public IWorldHeroes {
public:
    void init() override {}
    void initMainHero(MapInitMode, std::optional<engine::Vector3>) override {}
    void onObjectClick(SerObject&, ClickActionCategory) override {}
    void destroy() override {}
    void pauseHeroesAnimations() override {}
    void resumeHeroesAnimations() override {}
    void hideAllHeroes() override {}
    void showAllHeroes() override {}
};

// Makes the characters controller of a map view; installed once at start-up.
namespace WorldHeroesFactory {
using Factory = std::function<std::unique_ptr<IWorldHeroes>(WorldRenderer& renderer)>;
void install(Factory factory);
// The installed controller for the renderer, else a NullWorldHeroes.
std::unique_ptr<IWorldHeroes> create(WorldRenderer& renderer);
}  // namespace WorldHeroesFactory

}  // namespace bw
