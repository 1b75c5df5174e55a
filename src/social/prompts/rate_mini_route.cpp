/*
 * Runs the rate prompt as one launch step and hands control back through the callback exactly
 * where the prompt ends. The stored launch count is updated before anything opens, then the native
 * review is tried, and the own window is the fallback.
 */
#include "social/prompts/rate_mini_route.h"

#include <utility>

#include "config/game_config.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/native_plugins.h"
#include "social/prompts/prompt_due_tests.h"
#include "social/prompts/rate_game_pop_up.h"

namespace bw {

void RateMiniRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    if (!isTimeToShow(args)) {
        if (callback) callback();
        return;
    }
    // Set before the route starts, because a native review ends the run inside the call below and
    // the continuation may already test this flag.
    args.rateGamePopUpWasJustShown = true;
    startRateRoute(scene, std::move(callback));
}

bool RateMiniRoute::isTimeToShow(const MiniRouteParams& /*args*/) {
    return PromptDueTests::isRateDue(PromptDueTests::playerLevel(), PromptDueTests::playerLaunch());
}

bool RateMiniRoute::isRated() {
    return RateGamePopUp::isRated();
}

void RateMiniRoute::startRateRoute(GameScene* scene, CallbackVoid callback) {
    const PromptRunPtr run = PromptRun::make(scene, std::move(callback));
    // Marked ahead of both branches, so a native review also restarts the waiting time.
    RateGamePopUp::markShown(PromptDueTests::playerLaunch());
    if (NativePlugins::current().native.tryToShowNativeReview()) {
        AnalyticsManager::logRateGameAction(AnalyticsManager::RateType::Native_Rate_Opened);
        run->end();
        return;
    }
    AnalyticsManager::logRateGameAction(AnalyticsManager::RateType::Rate_Promt_Opened);
    // Both callbacks share the run, so closing after the button click does not continue the launch
    // twice.
    RateGamePopUp::create(run->scene(), PromptRun::ender(run), [run] { startRate(run); });
}

void RateMiniRoute::startRate(const PromptRunPtr& run) {
    AnalyticsManager::logRateGameAction(AnalyticsManager::RateType::Rate_Clicked);
    // The click alone counts as rated; the store's outcome is not known here.
    RateGamePopUp::markRated();
    NativePlugins::current().packages.openStore(GameConfig::PackageId(), IsPackageInstalled::OpenMode::Review);
    run->end();
}

}  // namespace bw
