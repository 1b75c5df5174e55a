/*
 * Builds the town's script player under the scene root and wires it to the panel, overlay, map
 * view and scene that its stage will use. Order matters: the widgets and the player component come
 * first, since the links point at them, and the stage goes in last.
 */
#include "town/script/tasks_action_viewer_layout.h"

#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"
#include "town/map/choose_level_scene.h"
#include "town/map/render/world_renderer.h"
#include "town/script/some_time_later_viewer.h"
#include "town/script/tasks_action_viewer.h"
#include "town/script/town_script_stage.h"

namespace bw {

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

}  // namespace

TasksActionViewer& buildTasksActionViewer(engine::GameObject& sceneRoot) {
    engine::GameObject& root = placeObject("TasksActionViewer", sceneRoot, 0.0f, 0.0f);

    engine::GameObject& panelObject = placeObject("UIPanel", root, 0.0f, 0.0f);
    auto* panel = panelObject.addComponent<ui::Panel>();
    engine::GameObject& eater = placeObject("ClickEater", panelObject, 0.0f, 0.0f);
    addBlock(eater, kScreenWidth, kScreenHeight, render::Color{0.0f, 0.0f, 0.0f, 0.01f}, 0);
    eater.addComponent<ui::Button>();
    // Starts hidden; the stage's setPanelVisible() switches this object, and the touch-catching
    // block goes with it as a child.
    panelObject.setActive(false);

    SomeTimeLaterViewer& overlay = buildSomeTimeLaterViewer(root);

    auto* player = root.addComponent<TasksActionViewer>();
    auto* scene = sceneRoot.getComponent<ChooseLevelScene>();
    TownScriptStage::Links links;
    links.renderer = scene ? scene->worldRenderer : engine::Ref<WorldRenderer>{};
    links.parentScene = scene;
    links.sceneRoot = &sceneRoot;
    links.panel = panel;
    links.overlay = &overlay;
    links.host = player;
    links.soundChangeState = std::string(game_sounds::kChangeState);
    auto stage = std::make_unique<TownScriptStage>(std::move(links));
    // Called for its side effect: it finds the big dialogue viewer and, if that has no stage yet,
    // registers this one. The move below keeps the stage's address, so the registered pointer
    // stays good.
    stage->mainDialogViewer();
    player->stage = std::move(stage);
    return *player;
}

}  // namespace bw
