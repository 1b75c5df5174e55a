#pragma once

#include <cstdint>
#include <string>

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The steps that run before every scene open, once after the first one, and the activity markers of scenes
// and pop-ups.
class EverySceneLoading {
public:
    // "EverySceneLoading": "AnrCheck" (the scene's number is drawn when the list is built), the rewarded-video
    // preload, "InterstitialManagerInit", "ApiPendingAction.forceSaveToStorage"; weight 1 each.
    static ILoadingTaskV2Ptr getEverySceneLoadingTask(const std::string& sceneName);
    // "OnFirstLoadingFinished" until it has run, then "empty".
    static ILoadingTaskV2Ptr getOnFirstLoadingFinishedTask();
    // "P." + the shortened pop-up name + the number of the last scene.
    static std::string getPopUpId(const std::string& popUpName);
    // The watchdog's short form of the name; the name itself without a watchdog.
    static std::string shortenName(const std::string& name);

    static bool isFirstLoadingFinished();
    static std::int32_t nextSceneId();
    static std::int32_t lastSceneId();
};

}  // namespace bw
