#pragma once

#include "core/time/backend_time.h"
#include "core/time/backend_time_manager.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "support/server/server_fixture.h"

namespace bw::test {

// Makes a queue fixture's holders and queue the game's (Api::Instance(), LocalApi::Instance(),
// ApiPendingActions::Instance()) and starts the game's server time, valid and equal to the device clock,
// for the scope's life. Needs an engine (the time manager's tracker is a scene object).
class GameHoldersScope {
public:
    explicit GameHoldersScope(QueueFixture& queue) {
        Api::installForTests(&queue.api);
        LocalApi::installForTests(&queue.localApi);
        ApiPendingActions::installForTests(&queue.pending);
        BackendTimeManager::start();
        BackendTimeManager::Instance()->setBackendTime(BackendTime::Now().timestamp());
    }
    ~GameHoldersScope() {
        BackendTimeManager::dropInstance();
        ApiPendingActions::installForTests(nullptr);
        LocalApi::installForTests(nullptr);
        Api::installForTests(nullptr);
    }
    GameHoldersScope(const GameHoldersScope&) = delete;
    GameHoldersScope& operator=(const GameHoldersScope&) = delete;
};

}  // namespace bw::test
