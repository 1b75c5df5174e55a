/*
 * Credits and takes back the consumables of the main board. collectConsumables picks the manager
 * by type, makes the credit and then starts a flying animation if it was given a position to start
 * from; subtractConsumables supports experience and coins only. The piggy bank and its button are
 * reached through slots that may be empty, so both are tested at each use.
 */
#include "game/board/tables/main_table_consumables_actions.h"

#include <fmt/format.h>

#include "core/prizes/i_scene_fly_animation_viewer.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "core/runtime/current_slot.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// The switch has no default label, so compilers that check enum switches can point out a newly
// added type. The return after it answers for numbers outside the enumerators.
const char* nameOf(MergeConsumableType type) {
    switch (type) {
        case MergeConsumableType::None:
            return "None";
        case MergeConsumableType::Experience:
            return "Experience";
        case MergeConsumableType::Coins:
            return "Coins";
        case MergeConsumableType::Energy:
            return "Energy";
        case MergeConsumableType::Crystals:
            return "Crystals";
        case MergeConsumableType::PiggyBank:
            return "PiggyBank";
        case MergeConsumableType::SplitBooster:
            return "SplitBooster";
        case MergeConsumableType::SuperchargerBooster:
            return "SuperchargerBooster";
    }
    return "Unknown";
}

}  // namespace

IMergePiggyBank* MergePiggyBank::current() {
    return CurrentSlot<IMergePiggyBank>::installed();
}

void MergePiggyBank::install(IMergePiggyBank* piggyBank) {
    CurrentSlot<IMergePiggyBank>::install(piggyBank);
}

IMergePiggyBankButton* MergePiggyBankButton::current() {
    return CurrentSlot<IMergePiggyBankButton>::installed();
}

void MergePiggyBankButton::install(IMergePiggyBankButton* button) {
    CurrentSlot<IMergePiggyBankButton>::install(button);
}

// Clears the slot only while it still holds this button. If a new button was installed before the
// old one goes away, the old one's call finds the new one and leaves it in place.
void MergePiggyBankButton::uninstall(IMergePiggyBankButton* button) {
    if (CurrentSlot<IMergePiggyBankButton>::installed() == button) CurrentSlot<IMergePiggyBankButton>::install(nullptr);
}

RefererCategory MainTableConsumablesActions::getReferer(MergeConsumableSource source) {
    switch (source) {
        case MergeConsumableSource::Sell:
            return RefererCategory::MergeSell;
        case MergeConsumableSource::SellUndo:
            return RefererCategory::MergeSellUndo;
        case MergeConsumableSource::PickFromBoard:
            return RefererCategory::MergePickFromBoard;
        case MergeConsumableSource::None:
            // None leaves the switch for the shared Unknown below, which also covers values
            // outside the enumerators.
            break;
    }
    return RefererCategory::Unknown;
}

void MainTableConsumablesActions::collectConsumables(std::string_view productId, MergeConsumableType type,
                                                     MergeConsumableSource source, std::int32_t quantity,
                                                     std::optional<engine::Vector3> consumableSource) {
    // Found once, before the switch, because the wallet managers need it with the credit. In the
    // cases below the credit comes before the animation, so the balance doesn't depend on whether
    // anything can be shown.
    const RefererCategory referer = getReferer(source);
    switch (type) {
        case MergeConsumableType::Experience:
            ExperienceManager::Instance().addExperience(quantity, referer, eventInfo_);
            flyToTopPanel(&ITopPanelPrizeDestinations::experience, quantity, consumableSource);
            engine::Log::log(fmt::format("[MainTableConsumablesActions] collect experience {}", quantity));
            break;
        case MergeConsumableType::Coins:
            // Coins and crystals ask for an immediate save; the experience and energy calls pass
            // no save mode.
            CoinsManager::Instance().addCoins(quantity, referer, eventInfo_, productId,
                                              PendingActionMode::SaveImmediately);
            flyToTopPanel(&ITopPanelPrizeDestinations::coins, quantity, consumableSource);
            break;
        case MergeConsumableType::Energy:
            EnergyManager::Instance().addEnergy(quantity, referer, eventInfo_, productId);
            flyToTopPanel(&ITopPanelPrizeDestinations::energy, quantity, consumableSource);
            break;
        case MergeConsumableType::Crystals:
            CrystalsManager::Instance().addCrystals(quantity, referer, eventInfo_, productId,
                                                    PendingActionMode::SaveImmediately);
            flyToTopPanel(&ITopPanelPrizeDestinations::crystals, quantity, consumableSource);
            break;
        case MergeConsumableType::PiggyBank:
            // The piggy bank has its own receiver and takes neither referer nor event. With none
            // installed, the amount is only logged.
            if (IMergePiggyBank* piggyBank = MergePiggyBank::current()) {
                piggyBank->addPiggyCrystals(quantity);
            } else {
                engine::Log::warning(
                    fmt::format("[MainTableConsumablesActions] no piggy bank for {} crystals", quantity));
            }
            // The arrival is shown by the button itself and not through flyToTopPanel, and it
            // needs a start position as well as an installed button.
            if (IMergePiggyBankButton* button = MergePiggyBankButton::current(); button && consumableSource) {
                button->showPiggyCrystalsArriving(quantity, *consumableSource);
            }
            break;
        // These types have no credit here and pass without a log line. A new type needs its own
        // case, or it would also pass silently.
        case MergeConsumableType::SplitBooster:
        case MergeConsumableType::SuperchargerBooster:
        case MergeConsumableType::None:
            break;
    }
}

// The caller names the target as a pointer to a member function, so one helper serves all four top
// panel counters. It returns quietly if the position, the destinations, the panel, the viewer or
// the target is missing; since it runs after the credit, only the animation is lost.
void MainTableConsumablesActions::flyToTopPanel(IConsumablePrizeDestination* (ITopPanelPrizeDestinations::*target)(),
                                                std::int32_t quantity,
                                                const std::optional<engine::Vector3>& consumableSource) const {
    if (!consumableSource || prizeDestinations_ == nullptr) return;
    ITopPanelPrizeDestinations* topPanel = prizeDestinations_->topPanelPrizeDestinations();
    ISceneFlyAnimationViewer* viewer = prizeDestinations_->flyAnimationViewer();
    IConsumablePrizeDestination* destination = topPanel ? (topPanel->*target)() : nullptr;
    if (viewer == nullptr || destination == nullptr) return;
    SceneAnimationViewerParams parameters;
    parameters.originPosition = *consumableSource;
    // Not awaited: the credit is already made.
    async::fireAndForget(viewer->startAnimation(quantity, *destination, std::move(parameters)));
}

// The result tells the caller whether the amount counts as taken, so it has to be read before
// anything is given in return.
bool MainTableConsumablesActions::subtractConsumables(std::string_view productId, MergeConsumableType type,
                                                      MergeConsumableSource source, std::int32_t quantity) {
    switch (type) {
        case MergeConsumableType::Experience:
            // This call takes neither product nor source, and its case reports success without
            // asking the manager for a result.
            ExperienceManager::Instance().subtractExperience(quantity);
            return true;
        case MergeConsumableType::Coins:
            // The manager's own answer is passed on, so false here comes from the wallet and not
            // from an unsupported type.
            return CoinsManager::Instance().subtractCoins(productId, quantity, getReferer(source), eventInfo_);
        // Nothing is taken for the other types. Energy, for example, logs "[subtractConsumables]
        // for Energy is not supported" and returns false.
        default:
            engine::Log::error(fmt::format("[subtractConsumables] for {} is not supported", nameOf(type)));
            return false;
    }
}

}  // namespace bw
