#pragma once

#include "game/board/game/merge_game_services.h"

namespace bw {

// The game's side of a running board game: energy from EnergyManager and the energy flow, the item info pop-up,
// item discovery and the active scene's prize flights; the other routes the board opens are not built yet and
// only log.
class GameBoardServices final : public IMergeGameServices {
public:
    // Installs the process's one instance, and the item info panel's reports.
    static void install();

    bool useEnergy(std::int32_t amount, const std::optional<InGameEventInfo>& eventInfo) override;
    void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>& eventInfo) override;
    void addKnownItems(const std::vector<MergeItemPtr>& items) override;
    void startMergeInfoPopUpRoute(const MergeItemPtr& item, const std::optional<InGameEventInfo>& eventInfo) override;
    void reloadGame() override;
    void logMergeItem(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) override;
    void logProduceItem(const MergeItem& item) override;
    void logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) override;
    // The active scene's, when it offers prize destinations.
    IScenePrizeDestinations* activeScenePrizeDestinations() override;
};

}  // namespace bw
