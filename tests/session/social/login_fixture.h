#pragma once

#include "support/frame_loop.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "app/composition/game_managers.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/auth/api_user_id.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "session/api/api_v2.h"
#include "session/auth/api_auth.h"
#include "session/auth/log_in_services.h"
#include "shell/entry/initial_game_loader.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_loading.h"
#include "shell/managers/manager_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw::test {

// Every task id of the trace, in the order the tasks started.
inline void collectTaskIds(const LoadingTaskTrace& trace, std::vector<std::string>& ids) {
    ids.push_back(trace.taskId);
    for (const auto& child : trace.childTasks) collectTaskIds(*child, ids);
}

// The game as the start-up leaves it before the log-in: the packaged settings pointing at a local game server, the
// preferences and the enciphered store of a fresh device, the server-time manager, the loaded pending-action
// queue, and every manager of the game registered.
class LogInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loadPackagedSettings();
        engine::Preferences::setCurrent(nullptr);
        KeyValue::setPrefix("bellwick");
        ApiUserId::removeUserDeviceId();
        SecuredKeyValue::init(ApiUserId::getUserDeviceId());
        BackendTimeManager::start();
        Api::relogin();
        ApiV2::relogin();
        ManagerLoading::resetForTests();
        LogInServices::current() = {};
        GameManagers::install();
        loop.run(ApiPendingActions::Instance().init());
        pointAt(*server);
    }
    void TearDown() override {
        LocalApi::Instance().ManagersContext().unsubscribeAll();
        ApiV2::relogin();
        Api::relogin();
        BackendTimeManager::dropInstance();
        LogInServices::current() = {};
        ManagerTable::current() = {};
    }

    void pointAt(const ServerHarness& harness) { engine::Settings::set("server.url", harness.baseUrl()); }

    // The log-in list of the start-up, after the start-up's one-time requirements; its run ends after every fork.
    std::shared_ptr<LoadingTaskRunner> startLogIn(ILoadingTaskV2Ptr finalTask = nullptr) {
        auto runner = std::make_shared<LoadingTaskRunner>(
            "LogIn", LoadingTaskV2::create(
                         "Start", {LoadingTaskV2::finish(InitialGameLoader::oneTimeTasks()),
                                   ApiAuth::Instance().getLoadingTask(std::move(finalTask), [this] { ++loggedIn; })}));
        running = runner->execute();
        return runner;
    }
    std::vector<std::string> logIn(ILoadingTaskV2Ptr finalTask = nullptr) {
        const auto runner = startLogIn(std::move(finalTask));
        loop.run(running);
        std::vector<std::string> ids;
        collectTaskIds(runner->mainTrace(), ids);
        return ids;
    }

    LogCapture log;
    FrameLoop loop;
    std::unique_ptr<ServerHarness> server = std::make_unique<ServerHarness>();
    async::Task<> running;
    int loggedIn = 0;
};

}  // namespace bw::test
