/*
 * Gives the board scene callbacks into analytics and the merge events. The first two check
 * hasInstance on each call, so without a manager the scene report is skipped and the time-up
 * signal is null, which the caller has to handle.
 */
#include "app/composition/board_scene_links.h"

#include "board_scene/scene/merge_level_scene_links.h"
#include "events/framework/merge_events_manager.h"
#include "events/framework/screens/merge_events_route.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

void BoardSceneLinks::install() {
    MergeLevelSceneLinks& links = MergeLevelSceneLinks::current();
    links.logOpenScene = [](const std::string& sceneName) {
        if (AnalyticsManager::hasInstance()) AnalyticsManager::Instance().logOpenScene(sceneName);
    };
    links.eventTimeUp = []() -> ISubject<IMergeGameEventPtr>* {
        return MergeEventsManager::hasInstance() ? &MergeEventsManager::Instance().signalOnEventTimeUp() : nullptr;
    };
    links.inGameRoutes = [](GameScene& scene, CallbackVoid continuation) {
        MergeEventsRoute::inGameRoute(&scene, std::move(continuation));
    };
}

}  // namespace bw
