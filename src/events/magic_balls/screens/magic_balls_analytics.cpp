#include "events/magic_balls/screens/magic_balls_analytics.h"

#include <string>

#include "services/analytics/analytics_manager.h"

namespace bw {

void reportMagicBalls(MagicBallsAnalyticsEvents subaction) {
    JSONObject params;
    params.set("subaction", std::string(analyticsName(subaction)));
    AnalyticsManager::logEvent("MagicBalls", params);
}

}  // namespace bw
