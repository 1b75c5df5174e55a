/*
 * Runs the grow-up event's step of the town launch: it starts the event when it can, plays the
 * welcome task and the intro lesson, and sets up the nest. The launch continuation is wrapped so
 * that the intro and the nest can both hold it, yet it runs once. Scene pointers kept for later
 * are held as Ref and tested before use, because the callbacks can fire after the scene is gone.
 */
#include "events/grow_up/screens/grow_up_event_route.h"

#include <memory>

#include "events/grow_up/buildings/grow_up_event_building.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/grow_up/screens/animal_event_pop_up.h"
#include "events/grow_up/screens/grow_up_event_intro_tutorial.h"
#include "platform/engine/log.h"
#include "screens/story/tasks/task_manager.h"
#include "town/map/choose_level_scene.h"
#include "town/tutorials/builder_tutorial_utilities.h"

namespace bw {

namespace {

// The intro and the nest share the continuation: it runs once, whichever ends first.
CallbackVoid once(CallbackVoid callback) {
    // The flag sits behind a shared_ptr because the callback is copied into several listeners, and
    // the copies must see the same flag.
    return [callback = std::move(callback), called = std::make_shared<bool>(false)] {
        if (*called) return;
        *called = true;
        if (callback) callback();
    };
}

}  // namespace

void GrowUpEventRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid next) {
    const CallbackVoid callback = once(std::move(next));
    auto* town = dynamic_cast<ChooseLevelScene*>(scene);
    if (!town) {
        callback();
        return;
    }
    GrowUpEventManager& manager = GrowUpEventManager::Instance();
    const bool introStarted = manager.canStartGrowUpEvent();
    if (introStarted) {
        manager.startGrowUpEvent();
        showGrowUpEventIntro(*town, callback);
    }
    // Asked after startGrowUpEvent, so an event begun just above can already count as running when
    // the nest is set.
    initNest(*town, manager.isGrowUpEventNow(), callback);
    // With no intro the launch goes on at once, which uses up the continuation: a later close of
    // the nest's pop-up then calls it to no effect.
    if (!introStarted) callback();
}

void GrowUpEventRoute::showGrowUpEventIntro(ChooseLevelScene& scene, CallbackVoid callback) {
    TaskManager::Instance().startCustomTaskAnimation(
        TASK_INTRO_ID, [town = engine::Ref<ChooseLevelScene>(&scene), callback = std::move(callback)](bool played) {
            if (town) town->noNextTaskPopUp = true;
            if (played && town) {
                showTutorial(*town, callback);
                return;
            }
            // Also reached when the task played but the town is gone, so the continuation still
            // runs.
            engine::Log::error("Custom task wasn't done");
            if (callback) callback();
        });
}

void GrowUpEventRoute::initNest(ChooseLevelScene& scene, bool isGrowUpEventNow, CallbackVoid callback) {
    WorldRenderer* renderer = scene.worldRenderer.get();
    GrowUpEventBuilding* nest =
        renderer ? BuilderTutorialUtilities::getBuildingByType<GrowUpEventBuilding>(*renderer) : nullptr;
    if (!nest) return;
    nest->changeView(isGrowUpEventNow);
    if (!isGrowUpEventNow) return;
    nest->signalOnClick.addListener([town = engine::Ref<ChooseLevelScene>(&scene), callback] {
        if (town) openAnimalPopUp(*town, callback);
    });
}

void GrowUpEventRoute::showTutorial(ChooseLevelScene& scene, CallbackVoid callback) {
    Tutorial_GrowUpEventIntro::startTutorial(scene, std::move(callback));
}

void GrowUpEventRoute::openAnimalPopUp(ChooseLevelScene& scene, CallbackVoid callback) {
    const engine::Ref<ChooseLevelScene> town(&scene);
    AnimalEventPopUp::createPopUp(&scene, [town, callback = std::move(callback)](AnimalEventPopUp* popUp) {
        if (!popUp) {
            if (callback) callback();
            return;
        }
        popUp->signalOnPlayClick.addListener([town] {
            if (town) town->openActiveLevel();
        });
        popUp->signalOnClose().addListener([callback] {
            if (callback) callback();
        });
    });
}

}  // namespace bw
