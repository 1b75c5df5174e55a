#include "events/magic_balls/screens/magic_balls_analytics.h"

#include <string>

#include "events/magic_balls/magic_balls_event_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

void reportMagicBalls(MagicBallsAnalyticsEvents subaction) {
    JSONObject params;
    params.set("subaction", std::string(analyticsName(subaction)));
    if (subaction == MagicBallsAnalyticsEvents::PlayerPositionInRate) {
        const std::int32_t place = MagicBallsEventManager::Instance().getCurrentPlace();
        params.set("rate", place);
        params.set("gifts", std::string(stateName(convertPlayerPlaceToPrizeType(place))));
    }
    AnalyticsManager::logEvent("MagicBalls", params);
}

}  // namespace bw
