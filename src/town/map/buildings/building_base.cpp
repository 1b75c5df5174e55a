/*
 * Ties special map objects to the features behind them. attachBuilding finds the object's node,
 * and finishCreating fills in the building's data and then calls onInit, where each subclass waits
 * for the game to be ready before it asks its feature whether to stay. Clicks go out through each
 * building's own signal, which is connected only once that check has passed.
 */
#include "town/map/buildings/building_base.h"

#include "config/game_features.h"
#include "game/economy/ladder/multiple_rewarded_video_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "shell/loading_scene/load_game.h"
#include "town/map/click_actions/click_action.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/render/world_renderer.h"

namespace bw {
namespace {

// The action is taken by value, so it lives in the routine for as long as the wait lasts.
engine::Routine waitForGameReady(std::function<void()> action) {
    while (!LoadGame::IsGameReady()) co_await engine::WaitFrame{};
    action();
}

// Every object below gets the layer, so that its sprites draw and are hit as a building.
void setLayer(engine::GameObject& object, int layer) {
    for (render::SpriteRenderer* sprite : object.getComponentsInChildren<render::SpriteRenderer>(true))
        sprite->layer = layer;
}

}  // namespace

// Null when the object has no live transform; attachBuilding then gives up and returns null.
engine::GameObject* BuildingBase::nodeOf(SerObject& object) {
    IsoTransform* iso = object.objectTransform.get();
    return iso ? &iso->gameObject() : nullptr;
}

void BuildingBase::enter(WorldRenderer& renderer, BuildingBase& building) {
    renderer.renderedBuildings.emplace_back(&building);
}

// onInit runs last, so overrides can already use the renderer, parent, type and id. An object
// without building data leaves type and id as they were.
void BuildingBase::finishCreating(SerObject& object, WorldRenderer& renderer) {
    worldRendererCache_ = &renderer;
    parent = &object;
    parentTransform = object.objectTransform;
    if (ClickAction* action = gameObject().getComponent<ClickAction>()) action->building = this;
    setLayer(gameObject(), BUILDING_LAYER);
    if (object.building) {
        type = object.building->type;
        id = object.building->id;
    }
    onInit(object);
}

render::SpriteRenderer* BuildingBase::createChildSprite(const std::string& name) {
    engine::GameObject* child = engine::GameObject::create(name, &gameObject());
    child->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    auto* sprite = child->addComponent<render::SpriteRenderer>();
    // Set here because finishCreating assigns layers before onInit, and a child made later would
    // miss that pass.
    sprite->layer = BUILDING_LAYER;
    return sprite;
}

// The action may run before this call returns or some frames later, so callers must not count on
// either.
void BuildingBase::whenGameReady(std::function<void()> action) {
    if (LoadGame::IsGameReady()) {
        action();
        return;
    }
    startRoutine(waitForGameReady(std::move(action)));
}

// The signal is held by reference and belongs to the building itself in the calls below, so it may
// be touched only after the self check. With the feature off, the whole game object is destroyed,
// not just this component.
void BuildingBase::stayWhileDecorBonusIsOn(SignalVoid& signalOnClick, void (*connect)(SignalVoid&)) {
    engine::Ref<BuildingBase> self(this);
    whenGameReady([self, &signalOnClick, connect] {
        if (!self) return;
        if (!DecorDailyBonusManager::isFeatureEnabled()) {
            engine::destroy(&self->gameObject());
            return;
        }
        connect(signalOnClick);
    });
}

void MultipleRewardedVideoBuilding::onInit(SerObject& /*object*/) {
    // A checked reference and not a bare pointer: the building may be destroyed while the wait is
    // running.
    engine::Ref<MultipleRewardedVideoBuilding> self(this);
    whenGameReady([self] {
        if (!self) return;
        const bool available = MultipleRewardedVideoManager::Instance().isFeatureAvailable();
        // Unlike the decor buildings, this one is hidden and not destroyed when its feature is
        // unavailable.
        self->gameObject().setActive(available);
        if (available) MultipleRewardedVideoRoute::connectBuilding(self->signalOnClick);
    });
}

bool MultipleRewardedVideoBuilding::onClick() {
    signalOnClick.invoke();
    return false;
}

void DecorDailyBonusOfferBuilding::onInit(SerObject& /*object*/) {
    stayWhileDecorBonusIsOn(signalOnClick, &DecorDailyBonusOfferRoute::connectBuilding);
}

bool DecorDailyBonusOfferBuilding::onClick() {
    signalOnClick.invoke();
    return false;
}

void DailyBonusEventBuilding::onInit(SerObject& /*object*/) {
    stayWhileDecorBonusIsOn(signalOnClick, &DecorDailyBonusInfoRoute::connectBuilding);
}

bool DailyBonusEventBuilding::onClick() {
    signalOnClick.invoke();
    return false;
}

}  // namespace bw
