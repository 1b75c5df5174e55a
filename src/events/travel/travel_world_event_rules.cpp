/*
 * Decides from remote settings and story progress when a travel event may start and how long the
 * pause between events is.
 */
#include "events/travel/travel_world_event_rules.h"

#include "config/remote/remote_config.h"
#include "events/travel/travel_world_event_manager.h"

namespace bw {

namespace {

constexpr std::int64_t kHourMs = 3'600'000;

}  // namespace

std::int64_t TravelWorldEventRules::minInterval(std::int32_t remainingMapTasks) {
    const std::int32_t threshold = RemoteConfig::getInt(CONFIG_KEY, "acceleratedMinTasksTillEnd", 20);
    // The comparison is strict: with the defaults, 19 remaining tasks give 1 hour, or 3,600,000
    // ms, and 20 give 72 hours.
    const std::int32_t hours = remainingMapTasks < threshold
                                   ? RemoteConfig::getInt(CONFIG_KEY, "acceleratedIntervalHours", 1)
                                   : RemoteConfig::getInt(CONFIG_KEY, "normalIntervalHours", 72);
    return static_cast<std::int64_t>(hours) * kHourMs;
}

std::int64_t TravelWorldEventRules::minInterval() {
    const TravelMainWorld& world = TravelMainWorld::current();
    // An unset counter counts as 0 remaining tasks, which selects the accelerated interval for any
    // positive threshold.
    return minInterval(world.remainingMapTasks ? world.remainingMapTasks() : 0);
}

bool TravelWorldEventRules::canStart() {
    const TravelWorldEventManager& links = TravelWorldEventManager::Instance();
    // With several links, an open later link is not enough while the first one's task is neither
    // done nor active.
    return links.activeTask().value().has_value() && links.isEventsUnlocked();
}

}  // namespace bw
