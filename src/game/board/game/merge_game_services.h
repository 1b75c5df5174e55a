#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

class IScenePrizeDestinations;

// What a running board game needs of the subsystems above it: energy and its route, item discovery, the
// item information pop-up, the game's reload and the board's analytics. The game installs its
// implementation at start-up; until then energy is refused, discovered items go to the discovery manager and
// the rest does nothing.
class IMergeGameServices {
public:
    virtual ~IMergeGameServices() = default;

    // Spends energy; false when the player has too little.
    virtual bool useEnergy(std::int32_t amount, const std::optional<InGameEventInfo>& eventInfo) = 0;
    virtual void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>& eventInfo) = 0;
    // Marks the items as discovered.
    virtual void addKnownItems(const std::vector<MergeItemPtr>& items) = 0;
    virtual void startMergeInfoPopUpRoute(const MergeItemPtr& item,
                                          const std::optional<InGameEventInfo>& eventInfo) = 0;
    // Takes the player through the loading scene and the log-in again.
    virtual void reloadGame() = 0;
    // A merge of the item (the level that was merged).
    virtual void logMergeItem(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) = 0;
    virtual void logProduceItem(const MergeItem& item) = 0;
    // The item info pop-up opened for the item.
    virtual void logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) = 0;
    // The active scene's fly-animation targets; none when it offers none.
    virtual IScenePrizeDestinations* activeScenePrizeDestinations() = 0;
};

class MergeGameServices {
public:
    static IMergeGameServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IMergeGameServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
    // Reloads the game after a failure the first time since the services were installed; a failure that
    // comes back after the reload would reload in a loop, so later ones only answer false.
    static bool reloadAfterFailure();
};

}  // namespace bw
