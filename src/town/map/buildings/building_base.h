#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/map/data/map_data_enums.h"

#include <string>

namespace bw {

class IsoTransform;
class SerObject;
class WorldRenderer;

namespace render {
class SpriteRenderer;
}

// A special map object that a feature attaches to by building type.
class BuildingBase : public engine::Component {
public:
    static constexpr int BUILDING_LAYER = 10;

    // Adds a T to the object's node when it has none, enters it in the renderer's buildings and finishes it.
    template <typename T>
    static T* attachBuilding(SerObject& object, WorldRenderer& renderer);

    // The renderer of the map the object belongs to.
    WorldRenderer* worldRenderer() const { return worldRendererCache_; }
    // A child object with that name at the building's origin, carrying a sprite renderer.
    render::SpriteRenderer* createChildSprite(const std::string& name);

    virtual void onInit(SerObject& /*object*/) {}
    virtual bool onClick() { return false; }
    virtual void setBuildingSelection(bool /*selected*/) {}

    MapBuildingType type = MapBuildingType::None;
    int id = 0;
    SerObject* parent = nullptr;
    engine::Ref<IsoTransform> parentTransform;

protected:
    // Runs `action` once the game's managers have finished loading (at once when they have).
    void whenGameReady(std::function<void()> action);
    // Once the game is ready: the click signal connected while the decor daily bonus is on, else the building
    // leaves the map.
    void stayWhileDecorBonusIsOn(SignalVoid& signalOnClick, void (*connect)(SignalVoid&));

private:
    static engine::GameObject* nodeOf(SerObject& object);
    static void enter(WorldRenderer& renderer, BuildingBase& building);
    void finishCreating(SerObject& object, WorldRenderer& renderer);

    WorldRenderer* worldRendererCache_ = nullptr;
};

// The five-video ladder's billboard: once the game is ready, shown and opening the ladder only while the ladder is
// available.
class MultipleRewardedVideoBuilding : public BuildingBase {
public:
    void onInit(SerObject& object) override;
    bool onClick() override;
    SignalVoid signalOnClick;
};

// The decor daily bonus's buildings: once the game is ready, the offer's and the information's openers while the
// feature is on, else they leave the map.
class DecorDailyBonusOfferBuilding : public BuildingBase {
public:
    void onInit(SerObject& object) override;
    bool onClick() override;
    SignalVoid signalOnClick;
};

class DailyBonusEventBuilding : public BuildingBase {
public:
    void onInit(SerObject& object) override;
    bool onClick() override;
    SignalVoid signalOnClick;
};

template <typename T>
T* BuildingBase::attachBuilding(SerObject& object, WorldRenderer& renderer) {
    engine::GameObject* node = nodeOf(object);
    if (!node) return nullptr;
    T* building = node->getComponent<T>();
    if (!building) building = node->addComponent<T>();
    enter(renderer, *building);
    building->finishCreating(object, renderer);
    return building;
}

}  // namespace bw
