/*
 * Routes what a board item is worth to the manager that keeps that currency, and takes it back
 * when asked. collectConsumables and subtractConsumables both switch on the consumable type and
 * translate the source into a referer category through getReferer. The piggy bank has no manager
 * here: it is reached through a pointer that other code installs, and may be absent.
 */
#include "board/tables/main_table_consumables_actions.h"

#include <fmt/format.h>

#include "economy/energy/energy_manager.h"
#include "economy/levels/experience_manager.h"
#include "economy/wallet/coins_manager.h"
#include "economy/wallet/crystals_manager.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Returns a reference to the pointer, so that install can write the same slot that current reads.
// It starts as null.
IMergePiggyBank*& installedPiggyBank() {
    static IMergePiggyBank* piggyBank = nullptr;
    return piggyBank;
}

// The switch has no default, which lets a compiler warn when a new enumerator is left out. The
// return after it covers a value outside the enumeration.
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
    return installedPiggyBank();
}

// Only the pointer is kept and nothing here deletes it: the object must outlive its installation.
// Installing null takes the piggy bank away.
void MergePiggyBank::install(IMergePiggyBank* piggyBank) {
    installedPiggyBank() = piggyBank;
}

RefererCategory MainTableConsumablesActions::getReferer(MergeConsumableSource source) {
    switch (source) {
        case MergeConsumableSource::Sell:
            return RefererCategory::MergeSell;
        case MergeConsumableSource::SellUndo:
            return RefererCategory::MergeSellUndo;
        case MergeConsumableSource::PickFromBoard:
            return RefererCategory::MergePickFromBoard;
        // None leaves the switch and shares the Unknown answer with values outside the
        // enumeration.
        case MergeConsumableSource::None:
            break;
    }
    return RefererCategory::Unknown;
}

void MainTableConsumablesActions::collectConsumables(std::string_view productId, MergeConsumableType type,
                                                     MergeConsumableSource source, std::int32_t quantity,
                                                     std::optional<engine::Vector3> /*consumableSource*/) {
    // Flights to the top panel start from consumableSource once the board scene offers its destinations.
    const RefererCategory referer = getReferer(source);
    // Each type goes to one receiver. Coins and crystals also ask for an immediate save, while
    // energy and experience pass no save mode.
    switch (type) {
        case MergeConsumableType::Experience:
            ExperienceManager::Instance().addExperience(quantity, referer, eventInfo_);
            engine::Log::log(fmt::format("[MainTableConsumablesActions] collect experience {}", quantity));
            break;
        case MergeConsumableType::Coins:
            CoinsManager::Instance().addCoins(quantity, referer, eventInfo_, productId,
                                              PendingActionMode::SaveImmediately);
            break;
        case MergeConsumableType::Energy:
            EnergyManager::Instance().addEnergy(quantity, referer, eventInfo_, productId);
            break;
        case MergeConsumableType::Crystals:
            CrystalsManager::Instance().addCrystals(quantity, referer, eventInfo_, productId,
                                                    PendingActionMode::SaveImmediately);
            break;
        case MergeConsumableType::PiggyBank:
            // Without an installed piggy bank the crystals are not added anywhere; the warning
            // records how many.
            if (IMergePiggyBank* piggyBank = MergePiggyBank::current()) {
                piggyBank->addPiggyCrystals(quantity);
            } else {
                engine::Log::warning(
                    fmt::format("[MainTableConsumablesActions] no piggy bank for {} crystals", quantity));
            }
            break;
        // These types change no balance here and write nothing to the log.
        case MergeConsumableType::SplitBooster:
        case MergeConsumableType::SuperchargerBooster:
        case MergeConsumableType::None:
            break;
    }
}

// Answers whether the amount was taken. Only experience and coins can be subtracted.
bool MainTableConsumablesActions::subtractConsumables(std::string_view productId, MergeConsumableType type,
                                                      MergeConsumableSource source, std::int32_t quantity) {
    switch (type) {
        case MergeConsumableType::Experience:
            ExperienceManager::Instance().subtractExperience(quantity);
            // Experience reports success whatever the quantity; productId and source play no part
            // in it.
            return true;
        case MergeConsumableType::Coins:
            // The coins manager decides, and its answer is passed on, so a caller must be ready
            // for false.
            return CoinsManager::Instance().subtractCoins(productId, quantity, getReferer(source), eventInfo_);
        // Energy, crystals, the piggy bank, boosters and None end here: nothing changes, and the
        // log names the type.
        default:
            engine::Log::error(fmt::format("[subtractConsumables] for {} is not supported", nameOf(type)));
            return false;
    }
}

}  // namespace bw
