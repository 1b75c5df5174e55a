/*
 * Wraps the opening of a scene in weighted loading tasks, so it can run as part of a longer load.
 * The full opening puts the every-scene steps before the basic one, and the basic one waits for
 * forked tasks before it loads the scene and hands its root to the caller.
 */
#include "shell/loading_scene/scene_opening.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

ILoadingTaskV2Ptr SceneOpening::getBasicOpenSceneLoadingTask(const std::string& sceneName, OnOpened onOpened) {
    auto list = std::make_shared<LoadingTaskListV2>("LoadScene." + sceneName);
    // Must stay ahead of the load: forked work still running could otherwise see its scene
    // replaced.
    list->addTask(LoadingTaskV2::waitFor(LoadingTaskV2::forkedTasksFinished()), 1);
    list->addTask(LoadingTaskV2::create("SceneManager.loadScene",
                                        [sceneName, onOpened] {
                                            // Name and callback are captured by value because the
                                            // step runs after this function has returned.
                                            engine::Scene* scene =
                                                engine::Engine::current().scenes().loadScene(sceneName);
                                            // A missing or empty scene skips the callback, yet the
                                            // step itself ends normally.
                                            if (scene == nullptr || scene->rootCount() == 0) return;
                                            if (onOpened) onOpened(*scene->rootObjects().front());
                                        }),
                  9);
    return list;
}

ILoadingTaskV2Ptr SceneOpening::getOpenSceneLoadingTask(const std::string& sceneName, OnOpened onOpened) {
    auto list = std::make_shared<LoadingTaskListV2>("OpenSceneLoadingTask." + sceneName);
    list->addTask(EverySceneLoading::getEverySceneLoadingTask(sceneName), 10);
    list->addTask(getBasicOpenSceneLoadingTask(sceneName, std::move(onOpened)), 90);
    return list;
}

}  // namespace bw
