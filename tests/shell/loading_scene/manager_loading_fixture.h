/*
 * Lets a test run the managers' loading list without real managers and read back which steps ran
 * and in what order. The constructor empties the process-wide table and services, then fills them
 * with steps and callbacks that write into this object's members. The destructor empties both
 * again, because those callbacks capture this object. A test may first replace single steps or
 * change the members, then drives the list through runManagerList and compares the records.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "config/remote/remote_config_manager.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "shell/entry/analytics_loading.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_loading.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_table.h"
#include "shell/managers/push_notification_loading.h"
#include "support/engine_fixture.h"

namespace bw::test {

// An A/B test runner for a player who is never new.
class FixedAbTestRunner : public IRemoteAbTestRunner {
public:
    bool isNewPlayer() override { return false; }
    void onNewTestStart(const RemoteAbTest&, const std::string&) override {}
    void onTestContinue(const RemoteAbTest&, const std::string&) override {}
};

// Every provided step and every service of the managers' list replaced by one that writes its name into `ran`.
class ManagerLoadingFixture : public EngineFixture {
protected:
    ManagerLoadingFixture() {
        engine::Preferences::setCurrent(nullptr);
        engine::Settings::set("store.nameSuffix", "Nmsfx");
        engine::Settings::set("store.passSuffix", "Pssf");
        ManagerTable::current() = {};
        // Whether the once steps run depends on state that outlives a single test, so it is reset
        // here and the next list counts as the first.
        ManagerLoading::resetForTests();
        // The table was emptied above, so this gives each id of the list an entry; an id without
        // one would be logged as an error and skipped.
        for (const std::string& stepId : ManagerLoading::stepIds()) recordStep(stepId);
        ManagerLoadingServices& services = ManagerLoadingServices::current();
        services = {};
        services.initTesselAnalytics = [this](std::shared_ptr<ITesselGameApi>) -> async::Task<> {
            ran.push_back("TesselAnalytics");
            return async::Task<>::completed();
        };
        services.rewardedVideoLoadingTask = [this](std::shared_ptr<ITesselGameApi>, const RewardedVideoConfig& config) {
            // Kept when the task is asked for, not when it runs.
            rewardedVideo = config;
            return recording("RewardedVideoManager.loading");
        };
        services.helpDeskLoadingTask = [this](const ZendeskSettings&) { return recording("ZendeskHelp"); };
        services.newRemoteAbTestRunner = [this] {
            ran.push_back("AbTests");
            return std::make_shared<FixedAbTestRunner>();
        };
        services.reportCurrentPlayerInfo = [this] { ran.push_back("reportCurrentPlayerInfo"); };
        services.cancelNotification = [this](std::string_view category) { canceled.emplace_back(category); };
        services.matchMakingRequirement = [this] { return matchMaking; };
        // These callbacks read the members at the time of the call, so a test can still change
        // level or dailyBonusUsed after construction.
        services.currentLevel = [this] { return level; };
        services.dailyBonusTimeUsage = [this] { return dailyBonusUsed; };
    }
    ~ManagerLoadingFixture() override {
        TearDown();
        ManagerTable::current() = {};
        ManagerLoadingServices::current() = {};
        BackendTimeManager::dropInstance();
    }

    ILoadingTaskV2Ptr recording(const std::string& stepId) {
        // The name is written when the task runs, not when it is created, so the record shows the
        // order of execution.
        return LoadingTaskV2::create(stepId, [this, stepId] { ran.push_back(stepId); });
    }
    void recordStep(const std::string& stepId) {
        // A factory rather than a ready task, so that two lists built from the table get separate
        // tasks.
        provideStep(stepId, [this, stepId] { return recording(stepId); });
    }
    // Replaces the step of that id in the managers' table.
    static void provideStep(const std::string& stepId, ManagerSteps::Factory step) {
        std::vector<ManagerEntry>& entries = ManagerTable::current().entries;
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const ManagerEntry& entry) { return entry.stepId == stepId; });
        if (found == entries.end()) {
            entries.push_back({.stepId = stepId, .step = std::move(step)});
        } else {
            // Only the step changes; the entry keeps its place in the table and its other fields.
            found->step = std::move(step);
        }
    }

    // Runs the list as the log-in does, after the analytics fork of the start-up has marked "Analytics".
    void runManagerList(ILoadingTaskV2Ptr after = LoadingTaskV2::empty()) {
        LoadingTaskRunner runner(
            "Test", LoadingTaskV2::create("Run", {LoadingTaskV2::finish(AnalyticsLoading::loadingRequirement()),
                                                  ManagerLoading::getLoadingTask(), after}));
        // The runner is a local, so the list has to complete before this method returns.
        stepUntilCompleted(runner.execute());
    }

    std::vector<std::string> ran;
    std::vector<std::string> canceled;
    std::optional<RewardedVideoConfig> rewardedVideo;
    LoadingRequirement matchMaking{"MatchMakingLoading"};
    std::int32_t level = 1;
    BackendTime dailyBonusUsed;
};

}  // namespace bw::test
