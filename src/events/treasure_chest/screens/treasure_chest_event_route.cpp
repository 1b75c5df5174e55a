/*
 * Leads the treasure chest through the town: it starts an event, places the progress icon and
 * opens the announcement. Both the launch step and a tap on the icon end in the same pop-up, and
 * the event manager supplies the state they show.
 */
#include "events/treasure_chest/screens/treasure_chest_event_route.h"

#include "events/treasure_chest/screens/treasure_chest_icon.h"
#include "events/treasure_chest/screens/treasure_chest_pop_up.h"
#include "events/treasure_chest/treasure_chest_event_manager.h"
#include "platform/engine/game_object.h"
#include "town/map/choose_level_scene.h"

namespace bw {

void TreasureChestEventRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    TreasureChestEventManager& manager = TreasureChestEventManager::Instance();
    auto* town = dynamic_cast<ChooseLevelScene*>(scene);
    if (!town || !manager.canStartEvent()) {
        if (callback) callback();
        return;
    }
    // The event must start first: placeIcon returns early unless an event is active, and the
    // pop-up reads the end time that the start sets.
    manager.startEvent();
    placeIcon(*town);
    openEventPopUp(scene, std::move(callback));
}

void TreasureChestEventRoute::openEventPopUp(GameScene* scene, CallbackVoid callback,
                                             std::function<void(TreasureChestPopUp&)> onPopUpCreated) {
    TreasureChestPopUp::Params params{.eventEnd = TreasureChestEventManager::Instance().getEventEnd(),
                                      .gift = TreasureChestEventManager::getGift()};
    TreasureChestPopUp::createPopUp(
        scene, std::move(params),
        [scene, callback = std::move(callback), onPopUpCreated = std::move(onPopUpCreated)](TreasureChestPopUp* popUp) {
            // A pop-up that couldn't be created still calls the continuation, so the waiting route
            // goes on.
            if (!popUp) {
                if (callback) callback();
                return;
            }
            configureEventPopUp(*popUp, scene, callback);
            // Runs last, so the caller receives a pop-up whose play and close listeners are
            // already attached.
            if (onPopUpCreated) onPopUpCreated(*popUp);
        });
}

void TreasureChestEventRoute::configureEventPopUp(TreasureChestPopUp& popUp, GameScene* scene, CallbackVoid callback) {
    const engine::Ref<GameScene> town(scene);
    popUp.signalOnPlayClick.addListener([town] {
        // On a scene other than the town the cast gives null and Play opens no level.
        if (auto* chooseLevel = dynamic_cast<ChooseLevelScene*>(town.get())) chooseLevel->openActiveLevel();
    });
    popUp.signalOnClose().addListener([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void TreasureChestEventRoute::placeIcon(ChooseLevelScene& scene) {
    TreasureChestEventManager& manager = TreasureChestEventManager::Instance();
    engine::GameObject* place = scene.treasureChestIconPlace.get();
    // The child count makes repeated calls harmless: a place that already holds an icon is left
    // alone.
    if (!place || place->childCount() > 0 || !TreasureChestEventManager::isFeatureEnabled() || !manager.isEventActive())
        return;
    TreasureChestIcon& icon = TreasureChestIcon::create(*place);
    // Progress counts from the level at which the event started: started at 25 and now at 28 gives
    // 3.
    TreasureChestIcon::Params params{
        .currentLevel = manager.levels.currentLevel() - manager.getStartLevel(),
        .totalLevels = TreasureChestEventManager::LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT,
        .eventEnd = manager.getEventEnd(),
    };
    icon.init(params);
    icon.signalOnClick.addListener([town = engine::Ref<ChooseLevelScene>(&scene)] {
        if (town) openEventPopUp(town.get(), nullptr);
    });
    icon.show();
}

}  // namespace bw
