/*
 * Connects the piggy event to the board, the town, the achievements and the purchase confirmation
 * by filling the slots those parts provide. They then reach PiggyEventManager through these hooks
 * and need no direct knowledge of the event.
 */
#include "events/piggy/screens/piggy_event_screens.h"

#include <memory>

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/board_lessons.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/piggy_table_event.h"
#include "events/piggy/screens/piggy_bank_button_animation.h"
#include "events/piggy/screens/piggy_event_sticker.h"
#include "game/board/tables/main_table_builder.h"
#include "game/economy/achievements/achievement_services.h"
#include "game/economy/wallet/balances_benefit_processor.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

// The board's piggy crystals go to the piggy bank of the current log-in.
class CurrentPiggyBank final : public IMergePiggyBank {
public:
    // Looks the manager up on each call instead of storing it, so the forwarder itself never holds
    // a manager.
    void addPiggyCrystals(std::int32_t quantity) override { PiggyEventManager::Instance().addPiggyCrystals(quantity); }
};

}  // namespace

// Must run before the board and town read these slots, since an unfilled slot knows nothing of the
// event.
void PiggyEventScreens::install() {
    // Instance storage: the forwarder the board's slot keeps for the process.
    static CurrentPiggyBank bank;
    // The board gets a bare pointer, so the object has to be static: a local one would be gone
    // when install returns.
    MergePiggyBank::install(&bank);
    MergeLevelScene::piggyBankButtonFactory() = &PiggyBankButtonAnimation::create;
    std::vector<MainTableBuilder::TableEventMaker>& makers = MainTableBuilder::mainTableEventMakers();
    // The maker is added just to an empty list, so a repeated call does not put a second piggy
    // table event on the board.
    if (makers.empty()) makers.emplace_back([] { return std::make_shared<PiggyTableEvent>(); });
    TransactionBenefitProcessor::Instance().balancesProcessor().piggyBankConfirmation = [](const BonusGift&) {
        return PiggyEventManager::Instance().getPiggyBankConfirmationInfo();
    };
    AchievementServices::current().piggyBankSteps = [] { return PiggyEventManager::Instance().piggySteps(); };
    TownSceneComponents::current().buttons.push_back(&PiggyEventSticker::showInTown);
    BoardLessons::current().isPiggyEventActive = [] { return PiggyEventManager::Instance().isPiggyEventActive(); };
}

}  // namespace bw
