/*
 * Runs one load at a time inside a loading scene, with a queue for the rest.
 * executeLoadingTaskInteractive marks the load active, pauses time checks and starts a coroutine
 * that opens the scene, runs the task tree with its percents fed to the bar, waits for the scene's
 * arrival and calls the completion. That completion clears the mark, resumes time checks, tells
 * the caller and replays the queued plans. The mark and the queue are shared through loads(). A
 * scene may be destroyed during its own load, so the code after each wait reaches it through a
 * Ref.
 */
#include "shell/loading_scene/loading_scene.h"

#include <utility>
#include <vector>

#include "core/time/backend_time_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/operation_canceled.h"
#include "platform/async/scheduler.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/ui_root.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/loading_scene/scene_opening.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {

namespace {

#if BW_DEV_BUILD
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

struct InteractiveLoads {
    bool active = false;
    // Each plans one queued load; taken and cleared before it is called.
    std::vector<CallbackVoid> pendingCallbacks;
};

InteractiveLoads& loads() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<InteractiveLoads> state;
    return state.get();
}

void logTrace(const char* title, const LoadingTaskRunner& runner) {
    if (kDevelopmentBuild) engine::Log::log(title + runner.mainTrace().toStringTrace());
}

void finishInteractiveLoad(const CallbackVoid& originalCallback) {
    // Cleared first, so that the caller's callback and the plans below can start a new load.
    loads().active = false;
    BackendTimeManager::resumeTimeChecks();
    if (originalCallback) originalCallback();
    // The queue is emptied before the plans run because a plan may queue itself again. With A, B
    // and C waiting, A starts; if its load is still running when the plan returns, B and C go back
    // in the same order.
    std::vector<CallbackVoid> planned = std::exchange(loads().pendingCallbacks, {});
    for (const CallbackVoid& plan : planned) plan();
}

async::Task<> finishLoadingAsync(LoadingScene::Style style, ILoadingTaskV2Ptr task, CallbackVoid done) {
    engine::Ref<LoadingScene> created;
    // The lambda refers to a local of this coroutine, which lives on while the opener is awaited
    // below. The style is set first because onCreated picks the panel depth by it.
    auto onCreated = [&created, style](LoadingScene& scene) {
        created = engine::Ref<LoadingScene>(&scene);
        scene.setStyle(style);
        scene.onCreated();
    };
    auto opener =
        std::make_shared<LoadingTaskRunner>("LoadingScene.Open", LoadingScene::getLoadingTask(style, onCreated));
    co_await opener->execute();
    logTrace("Loading Scene:", *opener);
    if (LoadingScene* scene = created.get()) {
        co_await scene->runLoadingTask(std::move(task), std::move(done));
        co_return;
    }
    engine::Log::exception("Failed to open Loading Scene");
    // Without a loading scene the task still runs, with no bar, and done is still called so that
    // the load does not stay active.
    auto background = std::make_shared<LoadingTaskRunner>("LoadingScene.Background", std::move(task));
    co_await background->execute();
    logTrace("Loading Scene2:", *background);
    done();
}

// A load ended by the engine's shutdown leaves no load active and calls nobody.
async::Task<> runInteractiveLoad(LoadingScene::Style style, ILoadingTaskV2Ptr task, CallbackVoid done) {
    try {
        co_await finishLoadingAsync(style, std::move(task), std::move(done));
    } catch (const async::OperationCanceled&) {
        // Drops the queued plans along with the flag; the resume below matches the pause made by
        // executeLoadingTaskInteractive.
        loads() = InteractiveLoads{};
        BackendTimeManager::resumeTimeChecks();
    }
}

void buildLoadingScene(engine::GameObject& root) {
    ui::addUiRoot(root);
    const render::Color ink = render::Color::fromBytes(52, 48, 64);
    addBlock(placeObject("Background", root, 0, 0), 1080, 2400, render::Color::fromBytes(246, 240, 224), 0);
    auto& title = addLabel(placeObject("Title", root, 0, 300), "Bellwick", 120, ink, 1);
    title.setFont(render::FontFace::Bold);

    engine::GameObject& barObject = placeObject("LoadingBar", root, 0, -200);
    addBlock(barObject, 700, 56, render::Color::fromBytes(210, 200, 185), 1);
    auto& fill = addBlock(placeObject("Fill", barObject, 0, 0), 700, 56, render::Color::fromBytes(110, 180, 90), 2);
    auto* line = barObject.addComponent<ui::ProgressBar>();
    line->setForeground(&fill);
    auto& percents = addLabel(placeObject("Percents", barObject, 0, -90), "", 52, ink, 3);
    auto* bar = barObject.addComponent<LoadingBar>(percents, *line);
    // Added last: it takes the finished bar and the root's Panel, which must exist by now since
    // the pointer is dereferenced.
    root.addComponent<LoadingScene>(*bar, *root.getComponent<ui::Panel>());
}

}  // namespace

LoadingScene::LoadingScene(LoadingBar& loadingBar, ui::Panel& rootPanel)
    : loadingBar_(&loadingBar), rootPanel_(&rootPanel) {}

void LoadingScene::executeLoadingTaskInteractive(const std::string& loadingTag, Style style, ILoadingTaskV2Ptr task,
                                                 CallbackVoid originalCallback) {
    if (loads().active) {
        engine::Log::error(loadingTag + ": LoadingScene multiple interactive tasks");
        return;
    }
    // Marked before the coroutine starts, so that a load requested from within it is refused or
    // queued.
    loads().active = true;
    BackendTimeManager::pauseTimeChecks();
    CallbackVoid done = [originalCallback = std::move(originalCallback)] { finishInteractiveLoad(originalCallback); };
    async::fireAndForget(runInteractiveLoad(style, std::move(task), std::move(done)));
}

void LoadingScene::planLoadingTaskForNowOrLater(const std::string& loadingTag, Style style, ILoadingTaskV2Ptr task,
                                                CallbackVoid originalCallback) {
    if (!loads().active) {
        executeLoadingTaskInteractive(loadingTag, style, std::move(task), std::move(originalCallback));
        return;
    }
    loads().pendingCallbacks.push_back(
        [loadingTag, style, task = std::move(task), originalCallback = std::move(originalCallback)] {
            // Goes through the check again, since an earlier plan may have started a load by then.
            planLoadingTaskForNowOrLater(loadingTag, style, task, originalCallback);
        });
}

ILoadingTaskV2Ptr LoadingScene::getLoadingTask(Style style, std::function<void(LoadingScene&)> callback) {
    return SceneOpening::getBasicOpenSceneLoadingTask(loadingSceneName(style),
                                                      [callback = std::move(callback)](engine::GameObject& root) {
                                                          // A root without a LoadingScene leaves the callback
                                                          // uncalled; finishLoadingAsync then sees no scene
                                                          // and runs the task in the background.
                                                          LoadingScene* scene = root.getComponent<LoadingScene>();
                                                          if (scene != nullptr && callback) callback(*scene);
                                                      });
}

bool LoadingScene::IsInteractiveLoadingActive() {
    return loads().active;
}

void LoadingScene::registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(loadingSceneName(Style::Loading), buildLoadingScene);
    scenes.registerScene(loadingSceneName(Style::LoadingLevel), buildLoadingScene);
}

async::Task<> LoadingScene::runLoadingTask(ILoadingTaskV2Ptr task, CallbackVoid result) {
    latestTask_ = std::make_shared<LoadingTaskRunner>("Load", std::move(task));
    // This copy keeps the runner alive when the tree replaces the scene and latestTask_ goes with
    // it. From the first wait on, the scene is reached through self, not through this.
    const std::shared_ptr<LoadingTaskRunner> runner = latestTask_;
    const engine::Ref<LoadingScene> self(this);
    runner->onProgressPercents().subscribe(
        &context_,
        [self](const std::int32_t& percents) {
            LoadingScene* scene = self.get();
            LoadingBar* bar = scene != nullptr ? scene->loadingBar() : nullptr;
            if (bar != nullptr) bar->updatePercents(static_cast<float>(percents));
        },
        false);
    co_await runner->execute();
    logTrace("Load Result:", *runner);
    if (LoadingScene* scene = self.get()) {
        scene->waitUntilLoadingHasArrived(std::move(result));
    } else {
        result();
    }
}

// Looks again once per frame until onCreated has set arrived_; a scene destroyed meanwhile ends
// the wait, and result is still called.
void LoadingScene::waitUntilLoadingHasArrived(CallbackVoid result) {
    if (arrived_) {
        result();
        return;
    }
    const engine::Ref<LoadingScene> self(this);
    // The lambda captures nothing and takes its values as parameters, which the coroutine keeps in
    // its own frame; captures would die with the temporary lambda while the coroutine is
    // suspended.
    async::fireAndForget([](engine::Ref<LoadingScene> scene, CallbackVoid done) -> async::Task<> {
        co_await async::nextFrame();
        if (LoadingScene* live = scene.get()) {
            live->waitUntilLoadingHasArrived(std::move(done));
        } else {
            done();
        }
    }(self, std::move(result)));
}

void LoadingScene::onCreated() {
    arrived_ = true;
    if (style_ == Style::Loading) {
        if (ui::Panel* panel = rootPanel_.get()) panel->setDepth(kCoverDepth);
    }
}

void LoadingScene::onPopUpOpened() {
    if (ui::Panel* panel = rootPanel_.get()) panel->setDepth(0);
}

void LoadingScene::dropBelowPopUps() {
    for (engine::Scene* scene : engine::Engine::current().scenes().loadedScenes()) {
        // Root objects are enough, because buildLoadingScene puts the component on the root.
        for (engine::GameObject* root : scene->rootObjects()) {
            if (auto* loading = root->getComponent<LoadingScene>()) loading->onPopUpOpened();
        }
    }
}

void LoadingScene::onDestroy() {
    // Ends the percent subscription, as the runner can outlive the scene.
    context_.unsubscribeAll();
}

}  // namespace bw
