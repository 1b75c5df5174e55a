/*
 * Sets up an engine for the entry and loading-scene tests and replaces the real log-in by a
 * scripted task list. The service slots are process-wide, so both the constructor and the
 * destructor reset them, which keeps one test's lambdas out of the next. Helpers step the engine
 * and report which scenes are loaded and which steps ran.
 */
#include "shell/loading_scene/entry_fixture.h"

#include <algorithm>

#include "core/time/backend_time_manager.h"
#include "platform/engine/scene.h"
#include "platform/ui/ui_root.h"
#include "shell/entry/initial_game_loader.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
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
    // The time manager is a singleton that tests start themselves. The slots may hold lambdas that
    // captured this fixture, so they are emptied before it goes away.
    BackendTimeManager::dropInstance();
    StartUpServices::current() = StartUpServices{};
    LoadGameServices::current() = LoadGameServices{};
}

std::vector<std::string> EntryFixture::loadedSceneNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine().scenes().loadedScenes()) {
        // A scene can still be listed after its objects are gone; such a scene does not count
        // here, although isLoaded does count it.
        if (scene != &engine().scenes().persistentScene() && scene->rootCount() > 0) names.push_back(scene->name());
    }
    return names;
}

bool EntryFixture::isLoaded(const std::string& sceneName) {
    return engine().scenes().sceneByName(sceneName) != nullptr;
}

bool EntryFixture::stepUntilLoadsEnd(int maxFrames) {
    // Returns false if the load is still active after `maxFrames`, so callers assert on the
    // result.
    return stepUntil([] { return !LoadingScene::IsInteractiveLoadingActive(); }, maxFrames);
}

void EntryFixture::provideLogIn() {
    // The list is built when the slot is called, not here. The final task comes after the wait for
    // the heavy tasks, and the callback is last, so it runs once the final task has ended.
    StartUpServices::current().authenticateUsingDataTask = [this](ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        auto list = std::make_shared<LoadingTaskListV2>("log-in");
        list->addTask(LoadingTaskV2::create("authenticate", [this] { ran.push_back("authenticate"); }), 1);
        list->addTask(LoadingTaskV2::finish(StartUpServices::backendLoading()), 1);
        list->addTask(LoadingTaskV2::waitFor(InitialGameLoader::heavyTasks()), 1);
        list->addTask(finalTask, 1);
        list->addTask(LoadingTaskV2::createFromCallback("finishLoading", callback), 1);
        return list;
    };
}

bool EntryFixture::ranStep(const std::string& stepId) const {
    return std::find(ran.begin(), ran.end(), stepId) != ran.end();
}

ILoadingTaskV2Ptr EntryFixture::openTownTask() {
    return SceneOpening::getOpenSceneLoadingTask(kTownScene, nullptr);
}

}  // namespace bw::test
