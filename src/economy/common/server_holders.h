#pragma once

#include "server/holders/api.h"
#include "server/holders/local_api.h"
#include "server/pending/api_pending_actions.h"
#include "server/services/server_time.h"

namespace bw {

// The game-server holders and queue that the economy's managers read and change the player record through.
// The start-up installs the instances it made; tests install their own.
class ServerHolders {
public:
    ServerHolders(Api& api, LocalApi& localApi, ApiPendingActions& pendingActions, const IServerTime& serverTime)
        : api_(&api), localApi_(&localApi), pendingActions_(&pendingActions), serverTime_(&serverTime) {}

    Api& api() const { return *api_; }
    LocalApi& localApi() const { return *localApi_; }
    ApiPendingActions& pendingActions() const { return *pendingActions_; }
    const IServerTime& serverTime() const { return *serverTime_; }

    // std::logic_error when none is installed.
    static const ServerHolders& current();
    // Not owned; the holders must outlive every manager that uses them. nullptr uninstalls.
    static void install(const ServerHolders* holders);

private:
    Api* api_;
    LocalApi* localApi_;
    ApiPendingActions* pendingActions_;
    const IServerTime* serverTime_;
};

}  // namespace bw
