/*
 * Forwards the two engine registries to the registration functions of the town's parts in a single
 * call; the task pop-up is the one part that receives both the scene manager and the templates.
 */
#include "town/map/register_town_screens.h"

#include "town/map/choose_level_scene.h"
#include "town/map/map_config.h"
#include "town/map/render/world_ui_templates.h"
#include "town/map/town_scene/friend_visit_scene.h"
#include "town/task_popup/one_task_pop_up.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {

void registerTownScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    ChooseLevelScene::registerScene(scenes);
    TaskPopUp::registerScene(scenes, templates);
    OneTaskPopUp::registerScene(scenes);
    FriendVisitScene::registerScene(scenes);
    MapConfig::registerTemplates(templates);
    registerWorldUITemplates(templates);
}

}  // namespace bw
