/*
 * Gives the story's dialogues and decor choice their links to analytics and rewarded video, and
 * the town its dialogue viewer. Each link is a stored callable that looks its service up when it
 * runs, so the analytics manager need not exist at install time.
 */
#include "app/composition/story_services.h"
#include "app/composition/daily_tasks_install.h"
#include "town/map/town_scene/town_dialogues.h"
#include "town/map/town_scene/town_scene_components.h"

#include "screens/story/decor/choose_decor_route.h"
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "services/ads/game_rewarded_video.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

void installStoryServices() {
    installDailyTasks();
    TownSceneComponents::current().dialogViewer = &TownDialogues::create;
    MainDialogViewer::skipLogger() = [](const SerDialogPhrase& phrase) {
        // Without an analytics manager the skip simply goes unlogged; the same holds for the decor
        // choice below.
        if (AnalyticsManager::hasInstance()) AnalyticsManager::Instance().logSkipDialog(phrase);
    };
    ChooseDecorRoute::Services& decor = ChooseDecorRoute::gameServices();
    decor.showVideo = [](const PurchaseReferer& /*referer*/, CallbackSuccess done) {
        // Passing done to the video route lets the decor choice learn how the viewing ended; the
        // referer it supplies is replaced by a MapDecor one.
        GameRewardedVideo::Viewer().showVideoRoute(
            GameRewardedVideo::createReferer(VideoAdReferrer::MapDecor, std::nullopt), std::move(done));
    };
    decor.logChooseDecor = [](const SerTask& task, std::int32_t serverId, AnalyticsPurchaseType type,
                              std::int32_t amount) {
        if (AnalyticsManager::hasInstance()) AnalyticsManager::Instance().logChooseDecor(task, serverId, type, amount);
    };
}

}  // namespace bw
