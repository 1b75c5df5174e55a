/*
 * Connects the server layer to the start-up framework by filling its hooks with functions. Nothing
 * is loaded here: the hooks run later, when the framework asks for a context, a player id, a
 * re-authentication or a re-login.
 */
#include "server/startup/server_managers.h"

#include "server/api/api_v2.h"
#include "server/auth/api_auth.h"
#include "server/auth/log_in_services.h"
#include "server/holders/api.h"
#include "server/holders/local_api.h"
#include "server/social/fb_login_manager.h"
#include "shell/managers/load_game.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_steps.h"
#include "shell/managers/tessel_loading.h"

namespace bw {

void ServerManagers::install() {
    ManagerSteps::provideInit<LocalApi>("LocalApi");

    ManagerLoadingServices& services = ManagerLoadingServices::current();
    // The instance is looked up at each call, not captured, so the hook holds no pointer to an
    // object that has since been replaced.
    services.managersContext = []() -> ISubjectContext* { return &LocalApi::Instance().ManagersContext(); };
    services.currentPlayerId = []() -> std::optional<std::string> {
        const PlayerPtr& player = Api::Instance().currentPlayer();
        // Gives no id both when there is no player and when the player has no fullId.
        return player ? player->fullId : std::nullopt;
    };

    LoadGame::Links& links = LoadGame::links();
    links.reAuthenticateUsingData = [](ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        ApiAuth::Instance().reAuthenticateUsingData(std::move(finalTask), std::move(callback));
    };
    links.isGameLoadingInProcess = [] { return ApiAuth::Instance().isGameLoadingInProcess; };

    // Keyed by name, so running install again overwrites these entries instead of adding
    // duplicates.
    auto& relogins = LogInServices::current().relogins;
    relogins["Api"] = &Api::relogin;
    relogins["ApiV2"] = &ApiV2::relogin;
    relogins["TesselLoading"] = &TesselLoading::restart;
    relogins["FBLoginManager"] = &FBLoginManager::relogin;
}

}  // namespace bw
