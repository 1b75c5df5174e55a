/*
 * Lets a running board game reach energy, discovery, pop-ups and analytics through the
 * MergeGameServices interface. Calls are forwarded to the managers of the moment, and the adapter
 * stores nothing between them. Guards differ by method: discovery tolerates an absent manager,
 * while energy and the item reports call Instance() directly and so need their managers to exist.
 */
#include "app/composition/game_board_services.h"

#include "board_scene/item_info/merge_info_pop_up_route.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/economy/energy/energy_manager.h"
#include "platform/engine/log.h"
#include "screens/economy/energy/energy_route.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/merge_info_events.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// Both objects are static because the services get bare pointers to them.
void GameBoardServices::install() {
    // Owned by the composition root for the process.
    static GameBoardServices services;
    MergeGameServices::install(&services);
    // Owned by the composition root for the process.
    static MergeInfoEvents infoPanelEvents;
    MergeInfoAnalytics::install(&infoPanelEvents);
}

bool GameBoardServices::useEnergy(std::int32_t amount, const std::optional<InGameEventInfo>& eventInfo) {
    return EnergyManager::Instance().useEnergy(amount, eventInfo);
}

void GameBoardServices::startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>& eventInfo) {
    // The route's bool answer is dropped, so the board isn't told whether the player obtained
    // energy.
    EnergyRoute::startNotEnoughEnergyRoute(eventInfo, [](bool) {});
}

void GameBoardServices::addKnownItems(const std::vector<MergeItemPtr>& items) {
    // Items found while no discoveries manager exists are dropped, not queued.
    if (DiscoveriesManager::hasInstance()) DiscoveriesManager::Instance().addKnownItems(items);
}

IScenePrizeDestinations* GameBoardServices::activeScenePrizeDestinations() {
    // The cast yields null both when no scene is active and when the active scene doesn't
    // implement the interface, so callers must check the result.
    return dynamic_cast<IScenePrizeDestinations*>(GameScene::activeScene());
}

void GameBoardServices::startMergeInfoPopUpRoute(const MergeItemPtr& item,
                                                 const std::optional<InGameEventInfo>& eventInfo) {
    // A null item opens nothing and reports nothing.
    if (item) MergeInfoPopUpRoute::startRoute(item, eventInfo, nullptr);
}

void GameBoardServices::reloadGame() {
    engine::Log::error("[MergeGameServices] No game to reload");
}

void GameBoardServices::logMergeItem(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) {
    AnalyticsManager::Instance().logMergeItem(item, currentEvent);
}

void GameBoardServices::logProduceItem(const MergeItem& item) {
    AnalyticsManager::Instance().logProduceItem(item);
}

void GameBoardServices::logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) {
    AnalyticsManager::Instance().logOpenItemInfo(item, currentEvent);
}

}  // namespace bw
