#include "game/board/game/merge_game_services.h"

#include "core/runtime/current_slot.h"
#include "game/board/discovery/discoveries_manager.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Refusing energy makes callers take their not-enough-energy path, whose route does nothing here.
class MissingGameServices : public IMergeGameServices {
public:
    bool useEnergy(std::int32_t, const std::optional<InGameEventInfo>&) override {
        engine::Log::error("[MergeGameServices] No energy to spend before the game's services are installed");
        return false;
    }
    void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>&) override {}
    void addKnownItems(const std::vector<MergeItemPtr>& items) override {
        // Items found before a discoveries manager exists are dropped, not queued.
        if (DiscoveriesManager::hasInstance()) DiscoveriesManager::Instance().addKnownItems(items);
    }
    void startMergeInfoPopUpRoute(const MergeItemPtr&, const std::optional<InGameEventInfo>&) override {}
    void reloadGame() override { engine::Log::error("[MergeGameServices] No game to reload"); }
    void logMergeItem(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    void logProduceItem(const MergeItem&) override {}
    void logOpenItemInfo(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    IScenePrizeDestinations* activeScenePrizeDestinations() override { return nullptr; }
};

using ServicesSlot = CurrentSlot<IMergeGameServices, MissingGameServices>;

// Whether the game was reloaded after a failure since the services were installed; install resets it.
bool& reloadedAfterFailure() {
    static bool reloaded = false;  // current() slot's companion, reset with the slot.
    return reloaded;
}

}  // namespace

IMergeGameServices& MergeGameServices::current() {
    return ServicesSlot::current();
}

void MergeGameServices::install(IMergeGameServices* services) {
    ServicesSlot::install(services);
    reloadedAfterFailure() = false;
}

bool MergeGameServices::isInstalled() {
    return ServicesSlot::installed() != nullptr;
}

// The first call after an install answers true and the following ones false. True means that a
// reload was requested, not that it succeeded.
bool MergeGameServices::reloadAfterFailure() {
    if (reloadedAfterFailure()) return false;
    // Set before the reload, so a failure raised during reloadGame already finds the flag and
    // cannot start a second one.
    reloadedAfterFailure() = true;
    current().reloadGame();
    return true;
}

}  // namespace bw
