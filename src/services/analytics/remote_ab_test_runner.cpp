/*
 * Tells whether the player still counts as new, and reports the start of an A/B test twice: once
 * to the Statistics2 facade and once as a DeltaDNA event.
 */
#include "services/analytics/remote_ab_test_runner.h"

#include "config/remote/remote_ab_test.h"
#include "core/time/backend_time.h"
#include "core/time/time_utils_ms.h"
#include "game/economy/levels/level_manager.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "services/analytics/statistics2.h"

namespace bw {

bool RemoteAbTestRunner::isNewPlayer() {
    // The bound is exclusive: with 2, level 1 is new and level 2 is not.
    return LevelManager::Instance().currentLevel() < kNewPlayerBelowLevel;
}

void RemoteAbTestRunner::onNewTestStart(const RemoteAbTest& test, const std::string& variantId) {
    auto start = std::make_shared<StatisticsParameters>();
    start->setString("test", test.testId);
    start->setString("variant", variantId);
    Statistics2::logEvent("AB Test Start", start);
    // A separate list, because providers may add keys to the one they were given.
    auto cohort = std::make_shared<StatisticsParameters>();
    cohort->setString("ab_experiment_name", test.testId);
    cohort->setString("ab_experiment_group", variantId);
    cohort->setString("ab_start_date", TimeUtilsMS::getDateAndTimeString(BackendTime::BackendNow().asBackendTime()));
    DeltaDnaAnalytics::logEvent("ab_cohort", cohort, std::nullopt, true);
}

}  // namespace bw
