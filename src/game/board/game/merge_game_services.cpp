#include "game/board/game/merge_game_services.h"

#include "game/board/discovery/discoveries_manager.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

class MissingGameServices : public IMergeGameServices {
public:
    bool useEnergy(std::int32_t, const std::optional<InGameEventInfo>&) override {
        engine::Log::error("[MergeGameServices] No energy to spend before the game's services are installed");
        return false;
    }
    void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>&) override {}
    void addKnownItems(const std::vector<MergeItemPtr>& items) override {
        if (DiscoveriesManager::hasInstance()) DiscoveriesManager::Instance().addKnownItems(items);
    }
    void startMergeInfoPopUpRoute(const MergeItemPtr&, const std::optional<InGameEventInfo>&) override {}
    void reloadGame() override { engine::Log::error("[MergeGameServices] No game to reload"); }
    void logMergeItem(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    void logProduceItem(const MergeItem&) override {}
    void logOpenItemInfo(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    IScenePrizeDestinations* activeScenePrizeDestinations() override { return nullptr; }
};

IMergeGameServices*& installedServices() {
    static IMergeGameServices* services = nullptr;
    return services;
}

bool& reloadedAfterFailure() {
    static bool reloaded = false;
    return reloaded;
}

}  // namespace

IMergeGameServices& MergeGameServices::current() {
    static MissingGameServices missing;
    IMergeGameServices* installed = installedServices();
    return installed ? *installed : missing;
}

void MergeGameServices::install(IMergeGameServices* services) {
    installedServices() = services;
    reloadedAfterFailure() = false;
}

bool MergeGameServices::isInstalled() {
    return installedServices() != nullptr;
}

bool MergeGameServices::reloadAfterFailure() {
    if (reloadedAfterFailure()) return false;
    reloadedAfterFailure() = true;
    current().reloadGame();
    return true;
}

}  // namespace bw
