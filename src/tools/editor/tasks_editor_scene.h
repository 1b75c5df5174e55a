#pragma once

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/scenes/game_scene.h"

namespace bw {

class WorldRenderer;
class WorldTaskController;

// The story editor's scene ("TasksEditor", "HolidayTasksEditor"): the whole town map in the state of no
// finished task, drawn the frame after the scene is enabled, for the developer menu's map-task tools to change.
// It runs by itself, without the launch.
class TasksEditorScene : public GameScene {
public:
    static constexpr const char* kSceneName = "TasksEditor";
    static constexpr const char* kHolidaySceneName = "HolidayTasksEditor";

    static void registerScenes(engine::SceneManager& scenes);
    static TasksEditorScene& buildLayout(engine::GameObject& root);

    bool shouldStartFromLaunch() const override { return false; }

    // Cameras off except the main one, the player's map state, the map and stories read at once, then the
    // map drawn from an empty world.
    void initEditor();

    engine::Ref<WorldRenderer> world;
    // Reads the test variants of the map and the stories.
    bool isTestEditor = false;

protected:
    void onEnable() override;

private:
    std::shared_ptr<WorldTaskController> emptyWorld_;
};

// Opens an editor scene by name in place of the launch (`--scene`): registers the editor scenes, builds the
// named one and shows it. False (logged) for a name that is not an editor scene.
bool openEditorScene(const std::string& name);

}  // namespace bw
