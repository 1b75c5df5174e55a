#pragma once

#include <functional>
#include <string>

#include "core/subjects/subject_interfaces.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// What scenes and pop-ups take from parts of the game that are built on top of them; the start-up fills it.
// Each link may stay empty (tools, tests): scenes then do without it. It belongs to one run of the engine.
struct SceneLinks {
    // The tutorial manager's subject of whether a tutorial runs.
    std::function<ISubject<bool>*()> tutorialActive;
    // The steps that run before every scene opens.
    std::function<ILoadingTaskV2Ptr(const std::string& sceneName)> everySceneLoadingTask;
    // Told the scene name of each pop-up whose open is accepted (the hang watchdog's breadcrumb).
    std::function<void(const std::string& popUpName)> popUpOpening;
    // Set by the launcher: a scene's extra cameras remove themselves (OneCamera).
    bool disableCameras = false;

    static SceneLinks& current();
};

}  // namespace bw
