/*
 * Opens the story editor scenes and draws their map without any finished task. openEditorScene
 * registers the scenes and loads the named one, whose layout builder adds the UI root, the map
 * renderer and the scene component. Enabling that component schedules initEditor for the next
 * frame, which loads the world and draws it from an empty task controller.
 */
#include "tools/editor/tasks_editor_scene.h"

#include "core/ticker/each_second.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/color.h"
#include "platform/ui/ui_root.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/scenes/scene_links.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/map_view_layout.h"
#include "town/map/world_holder.h"
#include "town/map/world_state_info.h"

namespace bw {

namespace {

const render::Color kGround = render::Color::fromBytes(168, 214, 140);

bool isEditorScene(const std::string& name) {
    return name == TasksEditorScene::kSceneName || name == TasksEditorScene::kHolidaySceneName;
}

}  // namespace

void TasksEditorScene::registerScenes(engine::SceneManager& scenes) {
    for (const char* name : {kSceneName, kHolidaySceneName}) {
        scenes.registerScene(name, [](engine::GameObject& root) { buildLayout(root); });
    }
}

TasksEditorScene& TasksEditorScene::buildLayout(engine::GameObject& root) {
    ui::addUiRoot(root);
    WorldRenderer& renderer = addMapView(root, kGround);
    auto* scene = root.addComponent<TasksEditorScene>();
    scene->world = &renderer;
    return *scene;
}

void TasksEditorScene::onEnable() {
    // The wait lets buildLayout set `world` whenever onEnable happens to run. The scene may be
    // gone by the next frame, hence the Ref and its check.
    EachSecond::onNextFrame([self = engine::Ref<TasksEditorScene>(this)] {
        if (self) self->initEditor();
    });
}

void TasksEditorScene::initEditor() {
    SceneLinks::current().disableCameras = true;
    if (!world) return;
    // Set before the load, because the load's callback draws the map.
    world->setWorldState(std::make_shared<PlayersWorldStateInfo>(WorldRenderingParams{}));
    WorldHolder::Instance().loadWorld(
        [self = engine::Ref<TasksEditorScene>(this)] {
            if (!self || !self->world) return;
            // Kept in a member because the renderer is given only a bare pointer; a local would
            // end with this callback.
            self->emptyWorld_ = WorldTaskController::createEmpty();
            self->world->drawAllWorldDebug(self->emptyWorld_.get(), {});
        },
        isTestEditor);
}

bool openEditorScene(const std::string& name) {
    // Checked first, so an unknown name registers and loads nothing.
    if (!isEditorScene(name)) {
        engine::Log::error("[TasksEditor] No editor scene " + name);
        return false;
    }
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    TasksEditorScene::registerScenes(scenes);
    // The load is tried only once the open has been planned.
    if (!GameScene::planSceneOpen<TasksEditorScene>(nullptr) || !scenes.loadScene(name)) {
        engine::Log::error("[TasksEditor] Could not open " + name);
        return false;
    }
    if (GameScene* scene = GameScene::activeScene()) {
        scene->onStartFullyVisible();
        scene->unblockInGameRoutes();
    }
    return true;
}

}  // namespace bw
