#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/subjects/root_subject_context.h"
#include "core/subjects/subject_locker.h"
#include "platform/async/task.h"
#include "platform/engine/ref.h"
#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/scenes/i_game_scene.h"
#include "shell/scenes/i_scene_layer.h"
#include "shell/scenes/i_scene_loading_widget.h"
#include "shell/widgets/signal.h"

namespace bw {

class PopUp;
class ToastViewer;

// A main screen of the game: the component on the root object of a packaged scene that is loaded additively
// by its name. Exactly one game scene is the active scene. Opening one is a loading-task tree: the new scene
// is loaded with its activation held back, takes over as the active scene when its root object is created,
// gets the next drawing depth, and is shown once every forked loading task has ended; the previous scene then
// cross-fades out over 0.3 s and is destroyed with its pop-ups. One scene switch can be pending at a time.
//
// A scene also owns its root subscription context and the in-game routes lock: a count of holds (the scene
// while it loads, each open pop-up, a running tutorial, a chain of routes, ...) that routes wait on.
class GameScene : public ISceneLayer, public IGameScene {
public:
    template <typename T>
    using Callback = std::function<void(T& scene)>;

    struct SceneSwitchTask {
        engine::Ref<GameScene> previousScene;
        engine::Ref<GameScene> newScene;
        bool shouldFadeIn = false;
    };

    static constexpr float kCrossFadeSeconds = 0.3f;
    static constexpr int kRoutesUnblockDelayMs = 200;

    GameScene();
    ~GameScene() override;

    // IGameScene.
    ISceneLoadingWidget* loadingIndicator() override;
    void showToast(const std::string& text) override;

    // Whether the scene stays drawn above its successor while it fades out.
    virtual bool stayOnTopWhenAppear() const { return false; }
    virtual bool stayOnTopWhenDisappear() const { return false; }
    // Right after the scene has taken over and its opener's init callback has run.
    virtual void onCreated() {}
    // The loading work the scene needs before it is shown; none by default.
    virtual ILoadingTaskV2Ptr getBeforeStartLoadingTask() { return nullptr; }
    virtual void onStartBeforeVisible() {}
    virtual void onSetSceneDepth(std::int32_t /*depth*/) {}
    // Raises signalOnStartBeforeVisible; overrides call it.
    virtual void onStartFullyVisible();
    // On the old scene, before it is destroyed after a switch.
    virtual void onBeforeDestroy() {}
    virtual bool shouldStartFromLaunch() const { return true; }
    // Whether pop-ups on this scene count towards PopUp::PopUpsWithSnapshotsNumber.
    virtual bool canBakeAllPopUps() const { return false; }

    static GameScene* activeScene();
    // Raises the depth counter (10 at start) by 5 and answers it.
    static std::int32_t NextDepth();
    static std::int32_t TopDepth();
    static std::int32_t TopMostDepth();
    // Raised with each scene once it is fully visible.
    static Signal<GameScene&>& signalOnStartBeforeVisible();

    // "OpenSceneLoadingTask." + name: the every-scene steps (weight 10), then the basic opening (weight 90).
    template <std::derived_from<GameScene> T>
    static ILoadingTaskV2Ptr getOpenSceneLoadingTask(const std::string& name, Callback<T> initSceneCallback,
                                                     CallbackVoid finalCallback) {
        return openSceneLoadingTask(name, typeid(T), forwardTo(std::move(initSceneCallback)), std::move(finalCallback));
    }
    // "LoadScene." + name: load the scene, show it, call `finalCallback`. The final callback runs also when
    // the scene could not be loaded; the init callback then never runs.
    template <std::derived_from<GameScene> T>
    static ILoadingTaskV2Ptr getBasicOpenSceneLoadingTask(const std::string& name, Callback<T> initSceneCallback,
                                                          CallbackVoid finalCallback) {
        return basicOpenSceneLoadingTask(name, typeid(T), forwardTo(std::move(initSceneCallback)),
                                         std::move(finalCallback));
    }
    // The scene's finish task, or the empty task (logged) without a scene.
    static ILoadingTaskV2Ptr getFinishLoadingTaskForScene(GameScene* scene);

    // Loads the scene and lets it take over; `sceneReadyCallback` gets it. The active scene's routes are held
    // meanwhile. Another pending switch: logged, one frame, and nothing loaded. A failed load, or one after
    // which no scene of class T took over, frees the scene-loading lock and the pending switch, gives the
    // active scene its routes back, and fails the awaitable.
    template <std::derived_from<GameScene> T>
    static async::Task<> loadScene(std::string sceneName, Callback<T> sceneReadyCallback,
                                   ILoadingTaskContext& percents) {
        return loadSceneOfType(std::move(sceneName), typeid(T), forwardTo(std::move(sceneReadyCallback)), percents);
    }
    // Claims the pending switch for a scene of exactly class T; false when a switch is pending already.
    template <std::derived_from<GameScene> T>
    static bool planSceneOpen(Callback<T> callback) {
        return planSceneOpenOfType(typeid(T), forwardTo(std::move(callback))).has_value();
    }

    bool isActive() const { return isActive_; }
    // "GameScene.FinishLoadingTask": the before-start work, the wait for forked tasks, then the showing.
    ILoadingTaskV2Ptr getFinishLoadingTask();

    void blockInGameRoutes();
    // The hold ends 200 ms later.
    void unblockInGameRoutes();
    // Runs `callback` once the routes lock is free (at once when it is free now); never when the scene's
    // context is released first.
    void planInGameRoute(CallbackVoid callback);
    void updateTutorialStatus(bool isTutorialActive);
    // A pop-up holds the routes while it is registered; its object dies with the scene.
    void registerPopUp(ISceneLayer& popUp);
    void unregisterPopUp(ISceneLayer& popUp);

    // Made when the scene is created; none before.
    RootSubjectContext* context() const { return context_.get(); }
    SubjectLocker* routeLocker() const { return routeLocker_.get(); }
    Signal<PopUp&>& signalOnPopUpOpened() { return signalOnPopUpOpened_; }
    // The root objects of the pop-ups registered on this scene, in registration order.
    const std::vector<engine::Ref<engine::GameObject>>& children() const { return children_; }
    const std::optional<SceneSwitchTask>& switchTask() const { return switchTask_; }

    // The scene template's loading indicator: a component of the scene that implements ISceneLoadingWidget.
    template <typename Indicator>
    requires std::derived_from<Indicator, engine::Component> && std::derived_from<Indicator, ISceneLoadingWidget>
    void setLoading(Indicator* indicator) { loading_ = indicator; }
    // The scene template's toast viewer; may be missing.
    void setToastViewer(ToastViewer* viewer);

protected:
    // The creation check: takes over when this scene is the one the pending switch waits for. Scenes add
    // their own start-up in onCreated.
    void awake() final;

private:
    using SceneCallback = std::function<void(GameScene&)>;

    template <typename T>
    static SceneCallback forwardTo(Callback<T> callback) {
        if (!callback) return nullptr;
        // The type was checked to be exactly T before the call.
        return [callback = std::move(callback)](GameScene& scene) { callback(static_cast<T&>(scene)); };
    }

    static ILoadingTaskV2Ptr openSceneLoadingTask(const std::string& name, std::type_index type,
                                                  SceneCallback initSceneCallback, CallbackVoid finalCallback);
    static ILoadingTaskV2Ptr basicOpenSceneLoadingTask(const std::string& name, std::type_index type,
                                                       SceneCallback initSceneCallback, CallbackVoid finalCallback);
    static async::Task<> loadSceneOfType(std::string sceneName, std::type_index type, SceneCallback sceneReadyCallback,
                                         ILoadingTaskContext& percents);
    // The claim's number, or none when a switch is pending already.
    static std::optional<std::uint64_t> planSceneOpenOfType(std::type_index type, SceneCallback callback);
    // Ends the pending switch when it is still the given claim.
    static bool dropPendingSwitch(std::uint64_t claim);

    void takeOver();
    static async::Task<> asyncShowScene(engine::Ref<GameScene> scene);

    bool isActive_ = true;
    std::unique_ptr<SubjectLocker> routeLocker_;
    engine::Ref<RootSubjectContext> context_;
    engine::Ref<engine::Component> loading_;
    engine::Ref<ToastViewer> toastViewer_;
    Signal<PopUp&> signalOnPopUpOpened_;
    std::vector<engine::Ref<engine::GameObject>> children_;
    std::optional<SceneSwitchTask> switchTask_;
};

}  // namespace bw
