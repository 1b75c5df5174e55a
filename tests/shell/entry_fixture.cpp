/*
 * Gives each start-up test fresh service tables and a scene registry with the loading scenes and a
 * bare town scene, and offers helpers to read which scenes are loaded. The service tables are
 * process-wide, so they are reset on the way in and again on the way out.
 */
#include "entry_fixture.h"

#include "core/time/backend_time_manager.h"
#include "platform/engine/scene.h"
#include "platform/ui/ui_root.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/scene_opening.h"

namespace bw::test {

EntryFixture::EntryFixture() {
    StartUpServices::current() = StartUpServices{};
    LoadGameServices::current() = LoadGameServices{};
    LoadingScene::registerScenes(engine().scenes());
    engine().scenes().registerScene(kTownScene, [](engine::GameObject& root) { ui::addUiRoot(root); });
}

EntryFixture::~EntryFixture() {
    // The manager is reached through a static instance and would otherwise carry over into the
    // next test.
    BackendTimeManager::dropInstance();
    // Replacing the tables drops the lambdas that tests put there, which capture the fixture and
    // locals of the test body.
    StartUpServices::current() = StartUpServices{};
    LoadGameServices::current() = LoadGameServices{};
}

std::vector<std::string> EntryFixture::loadedSceneNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine().scenes().loadedScenes()) {
        // Leaves out the persistent scene and scenes without root objects, so that the list holds
        // just what has content.
        if (scene != &engine().scenes().persistentScene() && scene->rootCount() > 0) names.push_back(scene->name());
    }
    return names;
}

bool EntryFixture::isLoaded(const std::string& sceneName) {
    return engine().scenes().sceneByName(sceneName) != nullptr;
}

bool EntryFixture::stepUntilLoadsEnd(int maxFrames) {
    return stepUntil([] { return !LoadingScene::IsInteractiveLoadingActive(); }, maxFrames);
}

ILoadingTaskV2Ptr EntryFixture::openTownTask() {
    return SceneOpening::getOpenSceneLoadingTask(kTownScene, nullptr);
}

}  // namespace bw::test
