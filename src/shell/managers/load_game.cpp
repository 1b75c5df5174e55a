/*
 * Decides when the game has to be reloaded and starts that reload through the installed links. An
 * update request or a failed time check leads to reloadGame(), which hands a final task to the
 * re-login and checks the time again when it completes. The in-progress flag spans that whole path
 * and keeps update requests from starting a second reload.
 */
#include "shell/managers/load_game.h"

#include <memory>

#include "core/time/backend_time.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

struct LoadGameState {
    bool gameReady = false;
    bool isTimeUpdateInProgress = false;
};

LoadGameState& state() {
    static LoadGameState instance;
    return instance;
}

// Task and callback are taken by value so they live in the coroutine's frame, since nobody awaits
// it. The callback is not reached if the run throws.
async::Task<> runWithoutDisplay(ILoadingTaskV2Ptr task, CallbackVoid callback) {
    auto runner = std::make_shared<LoadingTaskRunner>("LoadingScene.Background", std::move(task));
    co_await runner->execute();
    if (callback) callback();
}

}  // namespace

LoadGame::Links& LoadGame::links() {
    static Links installed;
    return installed;
}

bool LoadGame::IsGameReady() {
    return state().gameReady;
}

void LoadGame::markGameAsReady() {
    state().gameReady = true;
}

bool LoadGame::isTimeUpdateInProgress() {
    return state().isTimeUpdateInProgress;
}

bool LoadGame::isTimeInvalid() {
    return !BackendTime::isTimeValid();
}

void LoadGame::updateBackendTime(bool isRequired) {
    if (!isRequired) return;
    // A link that is not installed counts as no log-in running.
    const bool loginRuns = links().isGameLoadingInProcess && links().isGameLoadingInProcess();
    if (loginRuns || state().isTimeUpdateInProgress) {
        engine::Log::warning("[LoadGame] backend reload is in process");
        return;
    }
    engine::Log::warning("[LoadGame] backend time reload required");
    reloadGame();
}

void LoadGame::checkTime() {
    if (!isTimeInvalid()) return;
    engine::Log::error("[LoadGame] game loading finished but time is still invalid. Reload again");
    updateBackendTime(true);
}

void LoadGame::reloadGame(ILoadingTaskV2Ptr task, CallbackVoid callback) {
    if (!task) task = getOpenFirstSceneTask();
    // Checked before the flag is raised: without a re-login nothing starts, the callback is not
    // called, and later update requests are not blocked.
    if (!links().reAuthenticateUsingData) {
        engine::Log::error("[LoadGame] No re-login to reload the game with");
        return;
    }
    // Raised before the call, so an update request that comes in during the re-login is turned
    // away.
    state().isTimeUpdateInProgress = true;
    links().reAuthenticateUsingData(std::move(task), [callback = std::move(callback)] {
        engine::Log::warning("[LoadGame] Game Reload Complete");
        // Must be cleared before checkTime(): with the flag still up, updateBackendTime() would
        // refuse the further reload that an invalid time calls for.
        state().isTimeUpdateInProgress = false;
        checkTime();
        // Called even when checkTime() has just started another reload, so it marks the end of
        // this one, not a valid time.
        if (callback) callback();
    });
}

ILoadingTaskV2Ptr LoadGame::getOpenFirstSceneTask() {
    const auto& openFirstScene = links().openFirstSceneTask;
    // The lambda keeps its own copy of the link, taken when the task is created; a link installed
    // later is not seen by this task. The scene's task itself is made only when the load reaches
    // it.
    return LoadingTaskV2::createDelayed([openFirstScene]() -> ILoadingTaskV2Ptr {
        if (!openFirstScene) {
            engine::Log::error("[LoadGame] No first scene to open");
            return LoadingTaskV2::empty();
        }
        return openFirstScene();
    });
}

void LoadGame::planLoadingTaskForNowOrLater(const std::string& loadingTag, ILoadingTaskV2Ptr task,
                                            CallbackVoid callback) {
    if (links().planLoadingTaskForNowOrLater) {
        links().planLoadingTaskForNowOrLater(loadingTag, std::move(task), std::move(callback));
        return;
    }
    async::fireAndForget(runWithoutDisplay(std::move(task), std::move(callback)));
}

void LoadGame::resetForTests() {
    // Clears the two flags only; the installed links stay.
    state() = LoadGameState{};
}

}  // namespace bw
