// The loading tasks that open and show game scenes.

#include <fmt/format.h>

#include <stdexcept>

#include "platform/async/scheduler.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/scene_cross_fade.h"
#include "shell/scenes/scene_links.h"

namespace bw {
namespace {

// The progress at which a load counts as ready to activate. loadSceneOfType() stops its first wait
// there and divides by it, so a raw 0.45 is reported as 0.5.
constexpr float kActivationProgress = 0.9f;

using LoadedScene = std::shared_ptr<engine::Ref<GameScene>>;

std::shared_ptr<LoadingTaskListV2> weightedList(std::string taskId,
                                                std::initializer_list<std::pair<ILoadingTaskV2Ptr, int>> tasks) {
    auto list = std::make_shared<LoadingTaskListV2>(std::move(taskId));
    for (const auto& [task, weight] : tasks) list->addTask(task, weight);
    return list;
}

// Turns a failed task into one that ends normally with its error logged, so whoever awaits it
// carries on. Cancellation is passed through, so a stopped load is not mistaken for a finished
// one.
async::Task<> loggingFailure(async::Task<> task) {
    try {
        co_await task;
    } catch (const async::OperationCanceled&) {
        throw;
    } catch (...) {
        engine::Log::exception(fmt::format("[GameScene] {}", async::describeException(std::current_exception())));
    }
}

// An unset link and a link that returns no task both end in the empty task, so the caller can put
// the result in a list without a null test.
ILoadingTaskV2Ptr everySceneLoadingTask(const std::string& name) {
    const SceneLinks& links = SceneLinks::current();
    ILoadingTaskV2Ptr task = links.everySceneLoadingTask ? links.everySceneLoadingTask(name) : nullptr;
    return task ? task : LoadingTaskV2::empty();
}

}  // namespace

// The link for every scene is asked for its task while this list is built, not when the list runs.
ILoadingTaskV2Ptr GameScene::openSceneLoadingTask(const std::string& name, std::type_index type,
                                                  SceneCallback initSceneCallback, CallbackVoid finalCallback) {
    return weightedList(
        "OpenSceneLoadingTask." + name,
        {{everySceneLoadingTask(name), 10},
         {basicOpenSceneLoadingTask(name, type, std::move(initSceneCallback), std::move(finalCallback)), 90}});
}

// The preload and finish steps share one `loaded` slot: the proxy fills it when the scene is
// ready, and the finish step reads it afterwards. If the load fails, the slot stays empty.
ILoadingTaskV2Ptr GameScene::basicOpenSceneLoadingTask(const std::string& name, std::type_index type,
                                                       SceneCallback initSceneCallback, CallbackVoid finalCallback) {
    auto loaded = std::make_shared<engine::Ref<GameScene>>();
    // The order counts: the scene is recorded first, then the caller's callback sets it up, and
    // onCreated() runs last so that it sees that setup.
    SceneCallback proxy = [loaded, initSceneCallback = std::move(initSceneCallback)](GameScene& scene) {
        *loaded = &scene;
        if (initSceneCallback) initSceneCallback(scene);
        scene.onCreated();
    };
    // A failed load is logged here, so that the steps after it still run: the show step finds no scene, and
    // the final callback is called all the same.
    auto preload = LoadingTaskV2::create("GameScene.preloadScene", [name, type, proxy](ILoadingTaskContext& context) {
        return loggingFailure(loadSceneOfType(name, type, proxy, context));
    });
    // Delayed because the slot is still empty while the list is being built; asking for the finish
    // task now would find no scene.
    auto finish = LoadingTaskV2::createDelayed(
        DelayedTaskSimple([loaded] { return getFinishLoadingTaskForScene(loaded->get()); }));
    auto callFinal = LoadingTaskV2::create("LoadScene.callFinalCallback", [finalCallback = std::move(finalCallback)] {
        if (finalCallback) finalCallback();
    });
    return weightedList("LoadScene." + name, {{preload, 30}, {finish, 69}, {callFinal, 1}});
}

ILoadingTaskV2Ptr GameScene::getFinishLoadingTaskForScene(GameScene* scene) {
    if (!scene) {
        engine::Log::exception("Can't finish getFinishLoadingTask scene not loaded");
        return LoadingTaskV2::empty();
    }
    return scene->getFinishLoadingTask();
}

// The name and callback are taken by value because the coroutine outlives the call that starts it;
// `percents` is a reference and must stay alive until the end. Errors leave as exceptions, except
// for a refused claim, which is only logged.
async::Task<> GameScene::loadSceneOfType(std::string sceneName, std::type_index type, SceneCallback sceneReadyCallback,
                                         ILoadingTaskContext& percents) {
    engine::Log::log("[GameScene] starting loading " + sceneName);
    const std::optional<std::uint64_t> claim = planSceneOpenOfType(type, std::move(sceneReadyCallback));
    if (!claim) {
        engine::Log::exception("Can't load scene " + sceneName + ". Other scene is loading");
        co_await async::nextFrame();
        co_return;
    }
    // Held until the scene is replaced, or given back when no new scene takes over.
    const engine::Ref<GameScene> replaced = activeScene();
    // Blocked before the wait for the lock, so the old scene's routes stay shut through that wait
    // and the load.
    if (replaced) replaced->blockInGameRoutes();
    while (!acquireSceneLoadingLock()) co_await async::nextFrame();

    std::exception_ptr failure;
    try {
        const std::shared_ptr<engine::SceneLoadOperation> load =
            engine::Engine::current().scenes().loadSceneAsync(sceneName);
        // Activation is held back until the loop below has seen the load reach
        // kActivationProgress.
        load->setAllowSceneActivation(false);
        while (!load->isDone()) {
            const float progress = load->progress();
            // Activation is allowed only after this loop, so the loop must not depend on isDone()
            // alone to end.
            if (progress >= kActivationProgress) break;
            percents.setProgress(progress / kActivationProgress);
            co_await async::nextFrame();
        }
        load->setAllowSceneActivation(true);
        // Polled rather than awaited: frame waits end (canceled) when the engine stops, a load never would.
        while (!load->isDone()) co_await async::nextFrame();
        if (load->failed()) throw std::runtime_error(load->error());
    } catch (...) {
        // Kept rather than thrown on, because the clean-up below has to run first. Cancellation is
        // kept too and is rethrown with its type intact.
        failure = std::current_exception();
    }
    // Whatever went wrong, the lock and the switch must not stay taken: every later load would wait forever.
    if (dropPendingSwitch(*claim)) {
        releaseSceneLoadingLock();
        // The routes are given back only if the old scene is still the active one.
        if (replaced && replaced.get() == activeScene()) replaced->unblockInGameRoutes();
        // A load that ended without an error while its switch was still pending counts as a
        // failure too.
        if (!failure) {
            failure = std::make_exception_ptr(
                std::runtime_error("Scene " + sceneName + " was loaded but no scene of the awaited class took over"));
        }
    }
    if (failure) std::rethrow_exception(failure);
}

// The scene's own preparation comes first, if it has any. The list then waits for forked tasks,
// such as the translation loading, so that they are finished before the scene is shown.
ILoadingTaskV2Ptr GameScene::getFinishLoadingTask() {
    auto list = std::make_shared<LoadingTaskListV2>("GameScene.FinishLoadingTask");
    if (ILoadingTaskV2Ptr beforeStart = getBeforeStartLoadingTask()) list->addTask(beforeStart, 90);
    list->addTask(LoadingTaskV2::waitFor(LoadingTaskV2::forkedTasksFinished()), 1);
    list->addTask(LoadingTaskV2::create("GameScene.showLoadedScene",
                                        [self = engine::Ref<GameScene>(this)] { return asyncShowScene(self); }),
                  10);
    return list;
}

// Takes the scene through its start hooks around the optional fade. The routes are unblocked last,
// once onStartFullyVisible() has run.
async::Task<> GameScene::asyncShowScene(engine::Ref<GameScene> scene) {
    if (!scene) co_return;
    scene->onStartBeforeVisible();
    // Depth 0 holds only for the hand-over; myDepth() replaces it after the fade.
    scene->onSetSceneDepth(0);
    // Without a requested fade or a previous scene, the new scene is shown at once.
    // crossFadeScenes() also destroys the previous scene, which this function does not do by
    // itself.
    if (scene && scene->switchTask_ && scene->switchTask_->shouldFadeIn && scene->switchTask_->previousScene) {
        engine::Routine fade = crossFadeScenes(scene->switchTask_->previousScene, scene);
        co_await std::move(fade);
    }
    // The fade spans several frames, and the scene may have been destroyed in one of them.
    if (!scene) co_return;
    scene->onSetSceneDepth(scene->myDepth());
    scene->onStartFullyVisible();
    scene->unblockInGameRoutes();
}

}  // namespace bw
