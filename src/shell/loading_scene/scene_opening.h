#pragma once

#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// Scene-opening tasks by scene name. The named scene replaces the scenes shown so far once every forked task
// of the run has ended; `onOpened` receives its root object. A scene that cannot be built is logged by the
// scene manager and `onOpened` is not called.
class SceneOpening {
public:
    using OnOpened = std::function<void(engine::GameObject& root)>;

    // "LoadScene." + name.
    static ILoadingTaskV2Ptr getBasicOpenSceneLoadingTask(const std::string& sceneName, OnOpened onOpened);
    // "OpenSceneLoadingTask." + name: the every-scene steps (weight 10), then the basic opening (weight 90).
    static ILoadingTaskV2Ptr getOpenSceneLoadingTask(const std::string& sceneName, OnOpened onOpened);
};

}  // namespace bw
