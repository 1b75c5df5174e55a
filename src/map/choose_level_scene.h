#pragma once

#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The town scene "ChooseLevelScene", a plain screen until the town map fills it.
class ChooseLevelScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "ChooseLevelScene";

    // The parameters of the town scene's opening; the default is the plain town scene.
    struct Params {};

    // "ChooseLevelScene.Loading": the scene's opening task, then the first-loading-finished steps.
    static ILoadingTaskV2Ptr getLoadingTask(Params args = Params{});
    static void registerScene(engine::SceneManager& scenes);
};

}  // namespace bw
