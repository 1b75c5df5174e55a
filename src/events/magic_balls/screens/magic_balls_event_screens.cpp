/*
 * Connects the league to the town by adding builders to its button list and setting the manager's
 * end route. The feature switch is read once, when install runs, so a later change does not add or
 * remove the town routes.
 */
#include "events/magic_balls/screens/magic_balls_event_screens.h"

#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/magic_balls/screens/collect_magic_balls_icon.h"
#include "events/magic_balls/screens/magic_balls_routes.h"
#include "shell/routes/mini_route_params.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw::MagicBallsEventScreens {

namespace {

// Neither route gets a continuation, so both are started on the same pass.
void runTownRoutes(ChooseLevelScene& scene) {
    MiniRouteParams args;
    MagicBallsTutorialPopUpRoute::miniRoute(&scene, args, nullptr);
    EndMagicBallsRoute::miniRoute(&scene, args, nullptr);
}

}  // namespace

void install() {
    TownSceneComponents& town = TownSceneComponents::current();
    town.buttons.emplace_back(&CollectMagicBallsIcon::placeInTown);
    MagicBallsEventManager::endRoute() = [] { EndMagicBallsRoute::startRoute(GameScene::activeScene(), nullptr); };
    if (MagicBallsEventManager::isFeatureEnabled()) town.buttons.emplace_back(&runTownRoutes);
}

}  // namespace bw::MagicBallsEventScreens
