#pragma once

#include <memory>
#include <optional>

#include "game/board/game/i_merge_consumables_actions.h"

namespace bw {

// Where collected piggy-bank crystals go; the live events install it.
class IMergePiggyBank {
public:
    virtual ~IMergePiggyBank() = default;
    virtual void addPiggyCrystals(std::int32_t quantity) = 0;
};

class MergePiggyBank {
public:
    // None while no piggy-bank event is installed.
    static IMergePiggyBank* current();
    // Not owned. nullptr uninstalls.
    static void install(IMergePiggyBank* piggyBank);
};

// The board scene's piggy-bank button, which shows collected piggy-bank crystals arriving.
class IMergePiggyBankButton {
public:
    virtual ~IMergePiggyBankButton() = default;
    // `origin`: the world position the crystals fly from.
    virtual void showPiggyCrystalsArriving(std::int32_t quantity, const engine::Vector3& origin) = 0;
};

class MergePiggyBankButton {
public:
    // None while no board scene shows the button.
    static IMergePiggyBankButton* current();
    // Not owned.
    static void install(IMergePiggyBankButton* button);
    // Only when `button` is the installed one.
    static void uninstall(IMergePiggyBankButton* button);
};

class IConsumablePrizeDestination;
class ITopPanelPrizeDestinations;

// Credits what a board game collects to the player's experience, coins, energy, crystals and piggy bank,
// tagged with the board's event; takes the coins of a sale and experience back. The credit never waits for a
// flight.
class MainTableConsumablesActions : public IMergeConsumablesActions {
public:
    MainTableConsumablesActions(IScenePrizeDestinations* prizeDestinations, std::optional<InGameEventInfo> eventInfo)
        : prizeDestinations_(prizeDestinations), eventInfo_(std::move(eventInfo)) {}

    void collectConsumables(std::string_view productId, MergeConsumableType type, MergeConsumableSource source,
                            std::int32_t quantity, std::optional<engine::Vector3> consumableSource) override;
    bool subtractConsumables(std::string_view productId, MergeConsumableType type, MergeConsumableSource source,
                             std::int32_t quantity) override;

    IScenePrizeDestinations* prizeDestinations() const { return prizeDestinations_; }
    const std::optional<InGameEventInfo>& eventInfo() const { return eventInfo_; }

    // The analytics category of a credit's source.
    static RefererCategory getReferer(MergeConsumableSource source);

private:
    // Flies the quantity from the start position to the top panel's counter, when the scene offers both.
    void flyToTopPanel(IConsumablePrizeDestination* (ITopPanelPrizeDestinations::*target)(), std::int32_t quantity,
                       const std::optional<engine::Vector3>& consumableSource) const;

    IScenePrizeDestinations* prizeDestinations_;
    std::optional<InGameEventInfo> eventInfo_;
};

// The factory every board builder gives its controller.
class MainTableConsumablesActionsCreator : public IMergeConsumablesActionsFactory {
public:
    std::shared_ptr<IMergeConsumablesActions> create(IScenePrizeDestinations* prizeDestinations,
                                                     const std::optional<InGameEventInfo>& eventInfo) override {
        return std::make_shared<MainTableConsumablesActions>(prizeDestinations, eventInfo);
    }
};

}  // namespace bw
