/*
 * Fills the start-up step table with the steps that bring analytics up, each stored under its id
 * as a function that creates a loading task. Most steps hand a provider to Statistics2, while the
 * DeltaDNA step configures its own SDK object. The remaining steps start Statistics2 and the
 * first-session tracking, then log the game's opening. No dependency between steps is recorded
 * here, so their running order has to come from whoever uses the table.
 */
#include "services/analytics/analytics_start_up.h"

#include <memory>
#include <string>
#include <vector>

#include "config/game_config.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_sdk.h"
#include "services/analytics/first_session.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/providers/statistics2_devtodev.h"
#include "services/analytics/providers/statistics2_engine_analytics.h"
#include "services/analytics/providers/statistics2_facebook.h"
#include "services/analytics/providers/statistics2_firebase.h"
#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

#if BW_DEV_BUILD
// Development builds: "dev.adjust.attribution" = network,campaign,adgroup,creative,trackerName scripts the
// attribution the stand-in SDK reports after its start.
void scriptAttribution(devices::AdjustSdkStandIn& sdk) {
    const std::string text = engine::Settings::getOr("dev.adjust.attribution", "");
    if (text.empty()) return;
    std::vector<std::string> fields(5);
    std::size_t field = 0;
    for (const char c : text) {
        if (c == ',') {
            // Text after a fifth comma is ignored, and fields that are not given stay empty.
            if (++field == fields.size()) break;
        } else {
            fields[field] += c;
        }
    }
    // The tracker name comes last in the setting but first in the struct: "n,c,a,r,t" gives t, n,
    // c, a, r.
    sdk.scriptedAttribution = devices::AdjustAttribution{fields[4], fields[0], fields[1], fields[2], fields[3]};
}
#endif

// The id is captured as a pointer, so it must outlive the table, as string literals do. Providing
// an id twice replaces the earlier step.
template <typename Body>
void provide(const char* stepId, Body body) {
    StartUpServices::current().steps[stepId] = [stepId, body] { return LoadingTaskV2::create(stepId, body); };
}

}  // namespace

void AnalyticsStartUp::install() {
    provide("Log", [] {
        const engine::Application& application = engine::Engine::current().application();
        // The step exists in every build, but outside development builds it ends here without
        // adding a provider.
        if (!application.isDevelopmentBuild()) return;
        Statistics2::addProvider(std::make_shared<Statistics2_Log>());
        engine::Log::log("[Statistics2] Game Version: " + application.versionText());
    });
    provide("Facebook", [] { Statistics2::addProvider(std::make_shared<Statistics2_Facebook>()); });
    provide("DevToDev", [] {
        Statistics2::addProvider(
            std::make_shared<Statistics2_DevToDev>(GameConfig::DevToDev_AppId(), GameConfig::DevToDev_Key()));
    });
    provide("Adjust", [] {
#if BW_DEV_BUILD
        // Set before the provider receives the same SDK object, so the scripted values are in
        // place first.
        scriptAttribution(NativePlugins::current().adjust);
#endif
        Statistics2::addProvider(std::make_shared<Statistics2_Adjust>(Statistics2_Adjust::configFromSettings(),
                                                                      NativePlugins::current().adjust));
    });
    provide("EngineAnalytics", [] {
        Statistics2::addProvider(
            std::make_shared<Statistics2_EngineAnalytics>(NativePlugins::current().engineAnalytics));
    });
    provide("Firebase", [] { Statistics2::addProvider(std::make_shared<Statistics2_Firebase>()); });
    // Just the configuration is handed over here; no provider is added to Statistics2.
    provide("DeltaDNA", [] { DeltaDnaSdk::Instance().setConfig(DeltaDnaSdk::configFromSettings()); });
    provide("Statistics2", [] {
        // A stored "no-analytics" silences the facade from its first report on.
        AnalyticsManager::refreshNoAnalytics();
        Statistics2::init();
    });
    provide("initFirstSession", [] { FirstSession::init(); });
    provide("logOpenGame", [] { FirstSession::logFirstSessionStep(FirstSessionEvent::OpenGame); });
}

}  // namespace bw
