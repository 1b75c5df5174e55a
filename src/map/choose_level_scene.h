#pragma once

#include <functional>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/scene_manager.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/routes/route.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// The town scene "ChooseLevelScene", a plain screen until the town map fills it. Once fully visible it runs
// its launch steps one after another.
class ChooseLevelScene : public GameScene {
public:
    static constexpr const char* kSceneName = "ChooseLevelScene";

    // The parameters of the town scene's opening; the default runs the launch steps.
    struct Params {
        // Runs instead of the launch steps when set.
        std::function<void(ChooseLevelScene& scene)> customRoute;
    };

    // "ChooseLevelScene.Loading": the scene's opening task, then the first-loading-finished steps.
    static ILoadingTaskV2Ptr getLoadingTask(Params args = Params{});
    static void registerScene(engine::SceneManager& scenes);

    // The launch steps in their fixed order: the gift step, then the social log-in offer.
    static std::vector<MiniRoute> Launch_Routes_Order();
    // A launch sequence of this run of the engine has come to its end.
    static bool routeDone();

    void init(Params params);

protected:
    // The loading scene gives way to the town.
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;

private:
    void showOnLaunch();
    void showStartRoutes(CallbackVoid continuation);

    Params params_;
};

}  // namespace bw
