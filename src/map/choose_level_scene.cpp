/*
 * Builds the town screen in code, opens it through a loading task and runs the launch routes once
 * it is fully visible. getLoadingTask() hands its parameters to init(), which keeps them until
 * onStartFullyVisible(), where a custom route takes the place of the standard sequence. The end of
 * that sequence sets a flag kept per engine, and later sequences read it to learn that they are no
 * fresh start.
 */
#include "map/choose_level_scene.h"

#include <memory>

#include "board/discovery/missing_item_route.h"
#include "board_screen/scene/merge_level_scene.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_root.h"
#include "server/social/social_login_route.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading_scene/loading_scene_style.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/routes/mini_route_params.h"
#include "shell/routes/mini_route_runner.h"
#include "shell/routes/server_time_check.h"
#include "shell/scenes/per_engine_state.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

PerEngineState<bool> launchDone;

void buildTown(engine::GameObject& root) {
    ui::addUiRoot(root);
    const render::Color ink = render::Color::fromBytes(40, 64, 44);
    addBlock(placeObject("Ground", root, 0, 0), 1080, 2400, render::Color::fromBytes(168, 214, 140), 0);
    addLabel(placeObject("Title", root, 0, 600), "Town", 110, ink, 1).setFont(render::FontFace::Bold);
    const char* const houses[] = {"map/house_bakery", "map/house_mill", "map/house_inn"};
    // (i - 1) * 300 puts the houses at x = -300, 0 and 300; being 240 wide, they leave gaps of 60.
    for (int i = 0; i < 3; ++i) {
        auto& house = addBlock(placeObject(houses[i], root, static_cast<float>(i - 1) * 300.0f, 100), 240, 240,
                               render::Color::white(), 1);
        house.setSprite(houses[i]);
    }
    engine::GameObject& play = placeObject("PlayButton", root, 0, -700);
    addBlock(play, 360, 150, render::Color::fromBytes(250, 196, 70), 2);
    addLabel(placeObject("Label", play, 0, 0), "Play", 64, ink, 3).setFont(render::FontFace::Bold);
    play.addComponent<ui::Button>();
    // The board's parameters are looked up at each click, not when the town is built; without any
    // the click does nothing.
    play.addComponent<GGButton>()->signalOnClick().addListener([] {
        if (const auto params = MergeLevelScene::mainBoardParams()) MergeLevelScene::openScene(*params);
    });
    root.addComponent<ChooseLevelScene>();
}

}  // namespace

ILoadingTaskV2Ptr ChooseLevelScene::getLoadingTask(Params args) {
    auto open = std::make_shared<LoadingTaskListV2>(std::string("OpenSceneLoadingTask.") + kSceneName);
    open->addTask(EverySceneLoading::getEverySceneLoadingTask(kSceneName), 10);
    // The lambda holds its own copy of the parameters, because the scene comes into being after
    // this call has returned.
    open->addTask(GameScene::getBasicOpenSceneLoadingTask<ChooseLevelScene>(
                      kSceneName, [args](ChooseLevelScene& scene) { scene.init(args); }, nullptr),
                  90);
    auto list = std::make_shared<LoadingTaskListV2>("ChooseLevelScene.Loading");
    list->addTask(open, 1);
    list->addTask(EverySceneLoading::getOnFirstLoadingFinishedTask(), 1);
    return list;
}

void ChooseLevelScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, buildTown);
}

std::vector<MiniRoute> ChooseLevelScene::Launch_Routes_Order() {
    // The log-in route takes only a continuation, so a lambda fits it to the common signature and
    // drops the scene and the parameters.
    return {
        &MissingItemRoute::miniRoute,
        [](GameScene*, MiniRouteParams&, CallbackVoid next) { SocialLoginRoute::miniRoute(std::move(next)); },
    };
}

bool ChooseLevelScene::routeDone() {
    return launchDone.get();
}

void ChooseLevelScene::init(Params params) {
    params_ = std::move(params);
}

void ChooseLevelScene::onStartBeforeVisible() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    for (const LoadingSceneStyle style : {LoadingSceneStyle::Loading, LoadingSceneStyle::LoadingLevel}) {
        if (engine::Scene* loading = scenes.sceneByName(loadingSceneName(style))) scenes.unloadScene(*loading);
    }
}

void ChooseLevelScene::onStartFullyVisible() {
    GameScene::onStartFullyVisible();
    showOnLaunch();
}

void ChooseLevelScene::showOnLaunch() {
    // A custom route takes over entirely: this path does not set launchDone itself.
    if (params_.customRoute) {
        params_.customRoute(*this);
        return;
    }
    showStartRoutes(nullptr);
}

void ChooseLevelScene::showStartRoutes(CallbackVoid continuation) {
    // Without a valid server time no route runs and launchDone stays as it was, but the
    // continuation is still called, so its caller is not left waiting.
    if (!isServerTimeValid()) {
        if (continuation) continuation();
        return;
    }
    auto args = std::make_shared<MiniRouteParams>();
    // Read before the routes run, as their end sets the flag: the first sequence gets true, one
    // started after a finished sequence gets false.
    args->freshStart = !launchDone.get();
    MiniRouteRunner::startMiniRoute(this, std::move(args), Launch_Routes_Order(),
                                    [continuation = std::move(continuation)] {
                                        // Set before the continuation, so code run from there
                                        // already sees routeDone() answer true.
                                        launchDone.get() = true;
                                        if (continuation) continuation();
                                    });
}

}  // namespace bw
