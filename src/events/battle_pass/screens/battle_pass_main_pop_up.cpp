/*
 * Opens the battle pass window and fills it from the progress and reward managers. Once the window
 * opens, init copies the stage and points, and the separator and the bar are then drawn from those
 * copies. Whether the pass is done is asked of the manager each time.
 */
#include "events/battle_pass/screens/battle_pass_main_pop_up.h"

#include <string>

#include "core/translation/translation.h"
#include "events/battle_pass/battle_pass_manager.h"
#include "events/battle_pass/battle_pass_rewards_manager.h"

namespace bw {

void BattlePassMainPopUp::createPopUp(GameScene* parent, Callback<BattlePassMainPopUp> callback) {
    openPopUp<BattlePassMainPopUp>(parent, kScene, [callback = std::move(callback)](BattlePassMainPopUp* popUp) {
        // The window may be null; the caller's callback still runs then and must check for it.
        if (popUp) popUp->init();
        if (callback) callback(popUp);
    });
}

void BattlePassMainPopUp::init() {
    setTitle(Translation::_("Battle Pass"));
    const BattlePassManager& manager = BattlePassManager::Instance();
    // Both copies must precede initRows and progressBarUpdateUI, which read them.
    currentStage = manager.getCurrentStage();
    activePointProgressBar = manager.getActivePointProgressBar();
    startTimer();
    if (StateLayout* ticket = goldenTicketStateLayout.get()) ticket->setState(currentBatllePassActive());
    const std::int32_t depth = myDepth();
    // Depths are relative to the window: at depth 10 the rows get 11 and the animal panel 12,
    // above them.
    if (ui::Panel* rows = scrollView.get()) rows->setDepth(depth + 1);
    if (ui::Panel* animal = animalPanel.get()) animal->setDepth(depth + 2);
    initRows(battlePassMainPopUpOneRows);
    progressBarUpdateUI(BattlePassRewardsManager::Instance().getPointRequiedById(currentStage));
}

void BattlePassMainPopUp::initRows(const std::vector<engine::Ref<BattlePassMainPopUpOneRow>>& rows) {
    const std::int32_t stages = BattlePassRewardsManager::Instance().rewardQuantity;
    // Stops at the shorter of the table and the row list.
    for (std::int32_t stage = 0; stage < stages && static_cast<std::size_t>(stage) < rows.size(); ++stage) {
        if (BattlePassMainPopUpOneRow* row = rows[static_cast<std::size_t>(stage)].get())
            row->initRow(BattlePassActive::Inactive, turnOnSeparator(stage), stage);
    }
}

void BattlePassMainPopUp::startTimer() {
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(BattlePassManager::getEnd());
}

bool BattlePassMainPopUp::turnOnSeparator(std::int32_t index) const {
    return !BattlePassManager::Instance().isBattlepassDone() && index == currentStage;
}

void BattlePassMainPopUp::progressBarUpdateUI(std::int32_t needlyPointToNextStepProgressBar) {
    ui::ProgressBar* bar = progressBar.get();
    ui::Label* percents = progressBarPercentsLabel.get();
    // A finished pass has no next stage, so the bar is full and the counter hidden.
    if (BattlePassManager::Instance().isBattlepassDone()) {
        if (bar) bar->setValue(1.0f);
        if (percents) percents->setText("");
        if (ui::Sprite* background = progressBarQuantityBackground.get()) background->gameObject().setActive(false);
        return;
    }
    if (bar) {
        // The casts keep the fraction: 3 of 10 points gives 0.3, where integer division would give
        // 0.
        bar->setValue(static_cast<float>(activePointProgressBar) /
                      static_cast<float>(needlyPointToNextStepProgressBar));
    }
    if (percents) {
        percents->setText(std::to_string(activePointProgressBar) + "/" +
                          std::to_string(needlyPointToNextStepProgressBar));
    }
    // Stages count from 0 but are shown from 1.
    if (ui::Label* quantity = progressBarQuantity.get()) quantity->setText(std::to_string(currentStage + 1));
}

}  // namespace bw
