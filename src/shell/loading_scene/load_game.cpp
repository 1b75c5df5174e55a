/*
 * Restarts the game state through a re-login and picks the first scene to open afterwards. A
 * time-update request passes the guard in updateBackendTime into reloadGame, whose completion
 * clears the in-progress flag and calls checkTime, which asks for another reload if server time is
 * still invalid. The re-login and the scene tasks come from the LoadGameServices slots, each
 * tested before it is called.
 */
#include "shell/loading_scene/load_game.h"

#include "core/time/backend_time_manager.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game_services.h"

namespace bw {

namespace {

struct ReloadState {
    bool gameReady = false;
    bool timeUpdateInProgress = false;
};

ReloadState& state() {
    // Per-run state of the reloads.
    static ReloadState reload;
    return reload;
}

}  // namespace

LoadGameServices& LoadGameServices::current() {
    // Slot: filled when the game is installed.
    static LoadGameServices services;
    return services;
}

void LoadGame::reloadGame(ILoadingTaskV2Ptr task, CallbackVoid callback) {
    if (!task) task = getOpenFirstSceneTask();
    const auto& reAuthenticate = LoadGameServices::current().reAuthenticateUsingData;
    if (!reAuthenticate) {
        engine::Log::error("[LoadGame] no re-login is available; the reload is skipped");
        return;
    }
    // Set before the call, so that a completion running inside it can clear the flag for good and
    // time updates arriving meanwhile are refused.
    state().timeUpdateInProgress = true;
    reAuthenticate(std::move(task), [callback = std::move(callback)] {
        engine::Log::warning("[LoadGame] Game Reload Complete");
        // Cleared before checkTime, or the guard in updateBackendTime would refuse the follow-up
        // reload.
        state().timeUpdateInProgress = false;
        checkTime();
        if (callback) callback();
    });
}

void LoadGame::updateBackendTime(bool isRequired) {
    if (!isRequired) return;
    const auto& loadingInProcess = LoadGameServices::current().isGameLoadingInProcess;
    // An empty slot counts as no log-in running.
    if ((loadingInProcess && loadingInProcess()) || state().timeUpdateInProgress) {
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

bool LoadGame::isTimeInvalid() {
    const BackendTimeManager* manager = BackendTimeManager::Instance();
    // A missing manager counts as invalid time, so checkTime then asks for a reload.
    return manager == nullptr || !manager->isTimeValid();
}

bool LoadGame::isTimeUpdateInProgress() {
    return state().timeUpdateInProgress;
}

bool LoadGame::IsGameReady() {
    return state().gameReady;
}

void LoadGame::markGameAsReady() {
    state().gameReady = true;
}

ILoadingTaskV2Ptr LoadGame::getOpenFirstSceneTask() {
    return LoadingTaskV2::createDelayed(DelayedTaskSimple(createOpenFirstSceneTask));
}

ILoadingTaskV2Ptr LoadGame::createOpenFirstSceneTask() {
    const LoadGameServices& services = LoadGameServices::current();
    if (services.redirectOnStart) {
        // A null redirect means none and falls through to the town scene.
        if (ILoadingTaskV2Ptr redirect = services.redirectOnStart()) return redirect;
    }
    if (services.townSceneLoadingTask) return services.townSceneLoadingTask();
    engine::Log::error("[LoadGame] no first scene is available");
    return LoadingTaskV2::empty();
}

}  // namespace bw
