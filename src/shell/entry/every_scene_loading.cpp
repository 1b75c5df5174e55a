/*
 * Builds the tasks that accompany scene opens and names the activity markers of scenes and
 * pop-ups. Each scene list draws a number from a shared counter, and pop-up ids reuse the latest
 * one, which ties a pop-up to the scene list built last. A flag in the same state makes the
 * first-loading list give way to an empty task once it has run.
 */
#include "shell/entry/every_scene_loading.h"

#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

// A lastSceneId of 0 means that no scene list has been built yet, since numbering starts at 1.
struct SceneNumbers {
    bool firstLoadingFinished = false;
    std::int32_t nextSceneId = 1;
    std::int32_t lastSceneId = 0;
};

SceneNumbers& numbers() {
    // Per-run state of the scene loading.
    static SceneNumbers state;
    return state;
}

}  // namespace

ILoadingTaskV2Ptr EverySceneLoading::getEverySceneLoadingTask(const std::string& sceneName) {
    // Drawn at build time, so a list that is built but never run still uses up a number. The first
    // call takes 1 and leaves nextSceneId at 2 and lastSceneId at 1.
    const std::int32_t sceneId = numbers().nextSceneId++;
    numbers().lastSceneId = sceneId;
    const StartUpServices& services = StartUpServices::current();
    auto list = std::make_shared<LoadingTaskListV2>("EverySceneLoading");
    list->addTask(LoadingTaskV2::create("AnrCheck",
                                        [marker = "ScL." + shortenName(sceneName) + std::to_string(sceneId)] {
                                            StartUpServices::current().anrMarker(marker);
                                        }),
                  1);
    list->addTask(services.step("RewardedVideoManager.preloadVideoTaskV2"), 1);
    list->addTask(services.step("InterstitialManagerInit"), 1);
    list->addTask(services.step("ApiPendingAction.forceSaveToStorage"), 1);
    return list;
}

ILoadingTaskV2Ptr EverySceneLoading::getOnFirstLoadingFinishedTask() {
    // Checked when the list is built, while the flag is set by the list's last step; a second list
    // built before that step runs is a full one too.
    if (numbers().firstLoadingFinished) return LoadingTaskV2::empty();
    const StartUpServices& services = StartUpServices::current();
    auto list = std::make_shared<LoadingTaskListV2>("OnFirstLoadingFinished");
    list->addTask(services.step("RewardedVideoManager.preloadVideoTaskV2"), 1);
    list->addTask(services.step("InterstitialManager.getFirstLoadingTask"), 1);
    list->addTask(LoadingTaskV2::create("markFirstLoadingFinished",
                                        [] {
                                            numbers().firstLoadingFinished = true;
                                            StartUpServices::current().anrMarker("FirstLd.fn");
                                        }),
                  1);
    return list;
}

std::string EverySceneLoading::getPopUpId(const std::string& popUpName) {
    // Before the first scene list the number is 0, so "Shop" without shortening gives "P.Shop0".
    return "P." + shortenName(popUpName) + std::to_string(numbers().lastSceneId);
}

std::string EverySceneLoading::shortenName(const std::string& name) {
    const auto& shorten = StartUpServices::current().shortenName;
    return shorten ? shorten(name) : name;
}

bool EverySceneLoading::isFirstLoadingFinished() {
    return numbers().firstLoadingFinished;
}

std::int32_t EverySceneLoading::nextSceneId() {
    return numbers().nextSceneId;
}

std::int32_t EverySceneLoading::lastSceneId() {
    return numbers().lastSceneId;
}

}  // namespace bw
