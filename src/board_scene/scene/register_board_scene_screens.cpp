/*
 * Fills the template registry and then the scene manager with all that the board scene uses. Call
 * it before one of these scenes is opened or one of these templates is instantiated.
 */
#include "board_scene/scene/register_board_scene_screens.h"

#include "board_scene/discovery/missing_item_pop_up.h"
#include "board_scene/inventory/inventory_pop_up.h"
#include "board_scene/item_info/merge_info_pop_up.h"
#include "board_scene/rendering/basic_animation_assets.h"
#include "board_scene/rendering/board_templates.h"
#include "board_scene/scene/cell_content_widget.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/scene/merge_scene_themes.h"
#include "board_scene/scene/task_panel_layout.h"

namespace bw {

void registerBoardSceneScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    // The content widget is registered under the name held in these assets. TableContentView
    // places it by the contentWidgetTemplate of its own rendering API's assets and throws if no
    // widget comes back, so the names must agree.
    BasicAnimationAssets assets;
    CellContentWidget::registerTemplate(templates, assets.contentWidgetTemplate);
    registerBoardTemplates(templates, assets);
    registerTaskRowTemplate(templates);
    MergeLevelScene::registerToastTemplate(templates);
    MergeSceneThemes::registerTemplate(templates);
    InventoryPopUp::registerScene(scenes);
    MergeInfoPopUp::registerScene(scenes);
    MissingItemPopUp::registerScene(scenes);
    MergeLevelScene::registerScene(scenes);
}

}  // namespace bw
