/*
 * Sends a league analytics event by its subaction name, adding the player's place and prize type
 * when the subaction reports the position.
 */
#include "events/magic_balls/screens/magic_balls_analytics.h"

#include <string>

#include "events/magic_balls/magic_balls_event_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

void reportMagicBalls(MagicBallsAnalyticsEvents subaction) {
    std::optional<AnalyticsManager::MagicBallsPlace> place;
    // Without the manager the event still goes out, with an empty place.
    if (subaction == MagicBallsAnalyticsEvents::PlayerPositionInRate && MagicBallsEventManager::hasInstance()) {
        const std::int32_t rate = MagicBallsEventManager::Instance().getCurrentPlace();
        place = AnalyticsManager::MagicBallsPlace{rate, std::string(stateName(convertPlayerPlaceToPrizeType(rate)))};
    }
    AnalyticsManager::logMagicBallsEvent(analyticsName(subaction), place);
}

}  // namespace bw
