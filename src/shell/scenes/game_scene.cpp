/*
 * Keeps track of the active scene and of the one switch that may be pending, and hands over
 * between scenes. planSceneOpenOfType records the expected type and a callback; when a scene
 * object is created, awake compares its own type with that record and either takes over or
 * destroys the object. The shared state lasts for one engine run, while each scene has its own
 * lock that holds back in-game routes. That lock is made in awake, and the route methods do
 * nothing before it exists.
 */
#include "shell/scenes/game_scene.h"

#include <fmt/format.h>

#include "core/subjects/game_time_delay_scheduler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/panel.h"
#include "shell/scenes/per_engine_state.h"
#include "shell/scenes/scene_links.h"
#include "shell/views/toast_viewer.h"

namespace bw {
namespace {

struct SceneSwitchState {
    engine::Ref<GameScene> activeScene;
    std::optional<std::type_index> nextSceneType;
    bool isScenePending = false;
    std::function<void(GameScene&)> nextCallback;
    // The number of the latest claim; `claims` only grows, so an old holder cannot end a newer
    // switch with its number.
    std::uint64_t pendingClaim = 0;
    std::uint64_t claims = 0;
    std::int32_t nextDepth = 10;
    Signal<GameScene&> signalOnStartBeforeVisible;
};

SceneSwitchState& state() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<SceneSwitchState> switchState;
    return switchState.get();
}

}  // namespace

GameScene::GameScene() = default;

GameScene::~GameScene() = default;

ISceneLoadingWidget* GameScene::loadingIndicator() {
    return dynamic_cast<ISceneLoadingWidget*>(loading_.get());
}

void GameScene::setToastViewer(ToastViewer* viewer) {
    toastViewer_ = viewer;
}

void GameScene::showToast(const std::string& text) {
    if (ToastViewer* viewer = toastViewer_.get()) {
        viewer->showToast(text);
    } else {
        engine::Log::error("The scene should have ToastViewer to be able to display toasts");
    }
}

void GameScene::onStartFullyVisible() {
    signalOnStartBeforeVisible().invoke(*this);
}

GameScene* GameScene::activeScene() {
    return state().activeScene.get();
}

std::int32_t GameScene::NextDepth() {
    // From the start value of 10 the first call gives 15 and the second 20. After the first,
    // TopDepth is 115 and TopMostDepth 1015, and neither of them moves the counter.
    state().nextDepth += 5;
    return state().nextDepth;
}

std::int32_t GameScene::TopDepth() {
    return state().nextDepth + 100;
}

std::int32_t GameScene::TopMostDepth() {
    return state().nextDepth + 1000;
}

Signal<GameScene&>& GameScene::signalOnStartBeforeVisible() {
    return state().signalOnStartBeforeVisible;
}

std::optional<std::uint64_t> GameScene::planSceneOpenOfType(std::type_index type, SceneCallback callback) {
    SceneSwitchState& switching = state();
    if (switching.isScenePending) return std::nullopt;
    switching.isScenePending = true;
    switching.nextCallback = std::move(callback);
    switching.nextSceneType = type;
    switching.pendingClaim = ++switching.claims;
    return switching.pendingClaim;
}

bool GameScene::dropPendingSwitch(std::uint64_t claim) {
    SceneSwitchState& switching = state();
    // If claim 1 has been taken over and claim 2 is pending, a late drop of 1 returns false and
    // leaves 2 alone.
    if (!switching.isScenePending || switching.pendingClaim != claim) return false;
    switching.isScenePending = false;
    switching.nextSceneType.reset();
    switching.nextCallback = nullptr;
    return true;
}

void GameScene::blockInGameRoutes() {
    if (routeLocker_) routeLocker_->blockSubject();
}

void GameScene::unblockInGameRoutes() {
    if (routeLocker_) routeLocker_->unblockSubject(kRoutesUnblockDelayMs);
}

void GameScene::planInGameRoute(CallbackVoid callback) {
    if (!routeLocker_) return;
    routeLocker_->planAction([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void GameScene::updateTutorialStatus(bool isTutorialActive) {
    if (isTutorialActive) {
        blockInGameRoutes();
    } else {
        unblockInGameRoutes();
    }
}

void GameScene::registerPopUp(ISceneLayer& popUp) {
    blockInGameRoutes();
    children_.emplace_back(&popUp.gameObject());
}

void GameScene::unregisterPopUp(ISceneLayer& popUp) {
    const engine::Ref<engine::GameObject> object(&popUp.gameObject());
    // The hold below is released even if the object was not in the list, so each call must match
    // one registerPopUp.
    std::erase(children_, object);
    unblockInGameRoutes();
}

void GameScene::awake() {
    engine::Log::log("[GameScene] created " + gameObject().name());
    releaseSceneLoadingLock();
    ToastViewer::setTopMostDepth(&GameScene::TopMostDepth);

    RootSubjectContext* context = getComponent<RootSubjectContext>();
    if (!context) context = gameObject().addComponent<RootSubjectContext>();
    context_ = context;
    // Needs the context, and must come before the hold and the tutorial subscription, because
    // blocking without a lock does nothing.
    routeLocker_ = std::make_unique<SubjectLocker>(*context, GameTimeDelayScheduler::shared());
    blockInGameRoutes();

    const SceneLinks& links = SceneLinks::current();
    if (ISubject<bool>* tutorialActive = links.tutorialActive ? links.tutorialActive() : nullptr) {
        tutorialActive->subscribe(
            context,
            [self = engine::Ref<GameScene>(this)](const bool& active) {
                if (self) self->updateTutorialStatus(active);
            },
            true);
    }

    SceneSwitchState& switching = state();
    if (switching.isScenePending) {
        // typeid gives the most derived class, so a subclass of the expected type is refused too.
        if (switching.nextSceneType == std::type_index(typeid(*this))) {
            takeOver();
        } else {
            engine::Log::error("Scene of wrong type created");
            engine::destroy(&gameObject());
        }
    } else if (activeScene()) {
        // Reached with no switch pending while another scene is active; with no active scene
        // either, the object stays but does not become the active one.
        engine::Log::error("Scene without parent");
        engine::destroy(&gameObject());
    }
}

void GameScene::takeOver() {
    SceneSwitchState& switching = state();
    switchTask_ = SceneSwitchTask{};
    switching.isScenePending = false;
    switching.nextSceneType.reset();
    // The first scene has no predecessor, so its task keeps empty scene references and no fade.
    if (GameScene* previous = activeScene()) {
        switchTask_->shouldFadeIn = true;
        switchTask_->previousScene = previous;
        switchTask_->newScene = this;
        previous->isActive_ = false;
    }
    switching.activeScene = this;
    const std::int32_t depth = NextDepth();
    if (ui::Panel* panel = rootPanel()) panel->setDepth(depth);
    setMyDepth(depth);
    // Taken first: the callback may plan the next switch.
    std::function<void(GameScene&)> callback = std::move(switching.nextCallback);
    // Emptied before the call, as clearing it afterwards would erase the callback of a switch
    // planned inside it.
    switching.nextCallback = nullptr;
    if (callback) callback(*this);
}

}  // namespace bw
