/*
 * Draws the local player's cheats in immediate mode: a draw reads the current values from the
 * economy, table, tutorial and deals managers, and a pressed button calls into the manager at
 * once. The widget itself holds what must survive between draws, such as the chosen tutorial id,
 * the fetched payer groups and the group and offer indexes. drawWidget first requires valid
 * backend time, then runs its five sections from top to bottom.
 */
#include "tools/devmenu/local_player_game_test.h"

#include <fmt/format.h>

#include "board_scene/tutorials/tutorial_manager.h"
#include "core/time/backend_time_manager.h"
#include "core/time/time_format_ms.h"
#include "game/board/tables/debug_table_builder.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "record/holders/local_api.h"
#include "screens/store/daily_deals_manager.h"

namespace bw {

namespace {

// The button labels in drawEnergy and drawExperience spell these amounts out as text, so a change
// here needs the same change in the label; 60000 ms is the "1m" one.
constexpr std::int32_t kEnergyToUse = 10;
constexpr std::int32_t kEnergyToAdd = 5;
constexpr std::int64_t kUnlimitedEnergyMs = 60000;
constexpr std::int32_t kExperienceToAdd = 200;

}  // namespace

bool LocalPlayerGameTest::isActive() const {
    // hasInstance comes before Instance(), so the player is looked up only once LocalApi exists.
    return parent().isPlaying() && LocalApi::hasInstance() && LocalApi::Instance().currentPlayer() != nullptr;
}

void LocalPlayerGameTest::drawWidget() {
    const BackendTimeManager* time = BackendTimeManager::Instance();
    // Stops at a warning while there is no time manager or its time is not valid, so none of the
    // buttons below can be pressed in that state.
    if (!time || !time->isTimeValid()) {
        HelpBoxWarning("Game is paused and time is not valid");
        return;
    }
    drawEnergy();
    drawTable();
    drawExperience();
    drawTutorials();
    drawDailyDeals();
}

void LocalPlayerGameTest::drawEnergy() {
    EnergyManager& energy = EnergyManager::Instance();
    Header("Energy");
    Label(fmt::format("Energy: {0}/{1}", energy.energyAmount().value(), energy.maxEnergy()));
    Label("Next: " + TimeFormatMS::millisecondsToTime(energy.getTimeTillNext()));
    if (Button("Use energy (10)")) energy.useEnergy(kEnergyToUse, std::nullopt);
    if (Button("Add energy (5)")) energy.addEnergy(kEnergyToAdd, RefererCategory::Unknown, std::nullopt, "GameTest");
    if (Button("Add unlimited energy (1m)")) energy.addUnlimitedEnergy(kUnlimitedEnergyMs);
    if (Button("Refill Energy")) energy.makeEnergyFull(RefererCategory::Unknown, std::nullopt);
    if (Button("Reset sale")) MergeDemandManager::Instance().generateOffer(true);
    if (Button("Reset Energy Video")) energy.resetEnergyForVideo();
}

void LocalPlayerGameTest::drawTable() {
    Header("Table");
    const MergeTableControllerPtr main = MergeTablesManager::Instance().getMainTableController();
    if (!main) return;
    if (Button("Reset table")) main->resetTable();
    if (Button("Set test table"))
        main->setNewTable(DebugTableBuilder().createTable(), PendingActionMode::SaveImmediately);
}

void LocalPlayerGameTest::drawExperience() {
    ExperienceManager& experience = ExperienceManager::Instance();
    Header("Experience");
    if (Button("Add 200 experience"))
        experience.addExperience(kExperienceToAdd, RefererCategory::Unknown, std::nullopt);
    if (Button("Level Up")) {
        const ExperienceLevelInfo level = experience.getLevelInfo();
        // The amount is the difference of the two level figures: with nextLevelExperience 500 and
        // currentLevelExperience 320 it adds 180, and the upgrade is requested after that.
        experience.addExperience(level.nextLevelExperience - level.currentLevelExperience, RefererCategory::Unknown,
                                 std::nullopt);
        experience.upgradePlayerLevel();
    }
    if (Button("Reset experience")) experience.resetExperience();
    if (Button("Reset level")) experience.resetLevel();
}

void LocalPlayerGameTest::drawTutorials() {
    TutorialManager& tutorials = TutorialManager::Instance();
    Header("Finished Tutorials");
    showTutorials_ = Toggle("Show finished tutorials", showTutorials_);
    if (showTutorials_) {
        const std::set<std::string>& finished = tutorials.statuses().finishedTutorials;
        const std::vector<std::string> ids(finished.begin(), finished.end());
        for (const std::string& id : ids) Label("- " + id);
        if (const std::string* chosen = Dropdown("Reset tutorial", currentTutorialIndex_, ids))
            currentTutorialIndex_ = *chosen;
        // An empty id means nothing is chosen, so there is no button until a pick. Clearing the id
        // after the reset hides the button again on the next draw.
        if (!currentTutorialIndex_.empty() && Button("Reset " + currentTutorialIndex_)) {
            tutorials.resetTutorial(currentTutorialIndex_);
            currentTutorialIndex_.clear();
        }
    }
    if (Button("Reset tutorials")) tutorials.resetTutorials();
}

void LocalPlayerGameTest::drawDailyDeals() {
    Header("Daily deals");
    if (!DailyDealsManager::hasInstance()) return;
    DailyDealsManager& deals = DailyDealsManager::Instance();
    if (!allGroups_) {
        // A null result leaves allGroups_ without a value, so the next draw tries again; once
        // groups arrive, the copy is kept and not refreshed.
        if (const std::vector<PayerGroup>* groups = deals.getAllPayerGroupsGameTest()) allGroups_ = *groups;
    }
    if (allGroups_) {
        std::vector<std::string> groupNames;
        for (const PayerGroup& group : *allGroups_)
            groupNames.push_back(fmt::format("{}-{}", group.minPurchasesSum, group.maxPurchasesSum));
        // The offer index belongs to the list of the group chosen before, so a new choice sets it
        // back to -1 and the offer has to be picked again.
        Dropdown("Payer group", savedPayerGroup_, groupNames, [this](int chosen) {
            savedPayerGroup_ = chosen;
            curOffer_ = -1;
        });
        // Rejects the initial -1 and an index past the end before the cast to size_t, where -1
        // would become a huge value: with 3 groups, 0 to 2 pass.
        if (savedPayerGroup_ >= 0 && savedPayerGroup_ < static_cast<int>(allGroups_->size())) {
            const PayerGroup& group = (*allGroups_)[static_cast<std::size_t>(savedPayerGroup_)];
            std::vector<std::string> offers;
            for (const DailyOffer& offer : group.offers) offers.push_back(offer.productId + " " + offer.toString());
            Dropdown("Offer", curOffer_, offers, [this](int chosen) { curOffer_ = chosen; });
            if (curOffer_ >= 0 && curOffer_ < static_cast<int>(group.offers.size()) && Button("Set daily offer"))
                deals.changeSavedDailyOfferGameTest(group.offers[static_cast<std::size_t>(curOffer_)]);
        }
    }
    if (Button("Change day for daily deals")) deals.changeDayGameTest();
}

}  // namespace bw
