/*
 * Hooks a check into the engine's Draw phase that looks for either game scene by name, logs the
 * start-up figures once, and from then on returns at once until the destructor removes the hook.
 */
#include "first_scene_watch.h"

#include <sys/resource.h>

#include <fmt/format.h>

#include "board_scene/scene/merge_level_scene.h"
#include "platform/engine/log.h"
#include "town/map/choose_level_scene.h"

namespace bw::app {

FirstSceneWatch::FirstSceneWatch(engine::Engine& engine, std::chrono::steady_clock::time_point processStart, bool quit)
    : engine_(engine), processStart_(processStart), quit_(quit) {
    hook_ = engine_.addPhaseHook(engine::FramePhase::Draw, [this] { check(); });
}

FirstSceneWatch::~FirstSceneWatch() {
    // The hook's lambda holds `this`, so it must not outlive the object.
    engine_.removePhaseHook(hook_);
}

void FirstSceneWatch::check() {
    if (seen_) return;
    const char* shown = nullptr;
    // The loop does not stop at a match: with both scenes present, the later name is logged.
    for (const char* name : {ChooseLevelScene::kSceneName, MergeLevelScene::kSceneName})
        if (engine_.scenes().sceneByName(name)) shown = name;
    if (!shown) return;
    seen_ = true;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart_);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    engine::Log::log(fmt::format("[Bellwick] First scene {} after {} ms, peak memory {} KiB", shown, elapsed.count(),
                                 usage.ru_maxrss));
    if (quit_) engine_.quit();
}

}  // namespace bw::app
