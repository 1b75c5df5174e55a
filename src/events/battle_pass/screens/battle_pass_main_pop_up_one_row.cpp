/*
 * Fills one stage row of the battle pass window and turns a click on a reward into a claim.
 * initRow is the entry point: it stores the stage and its rewards, paints both cells, attaches the
 * click listeners and then sets the cell states. A later click passes through the handler of its
 * branch into claim, which checks the state kept in the cell, reports to BattlePassManager, marks
 * the cell taken and opens the reward window.
 */
#include "events/battle_pass/screens/battle_pass_main_pop_up_one_row.h"

#include "core/time/time_format_ms.h"
#include "events/battle_pass/battle_pass_manager.h"
#include "events/battle_pass/screens/battle_pass_icons.h"
#include "events/battle_pass/screens/battle_pass_routes.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/game_object.h"

namespace bw {

namespace {

using Rewards = BattlePassRewardsManager;

// These three images get a fixed count of x1, so the contents of their gift are not consulted for
// the label.
bool isOneOfAKind(const std::string& image) {
    return image == Rewards::RewardChest || image == Rewards::RewardMysteryBox || image == Rewards::RewardNewPet;
}

}  // namespace

void BattlePassMainPopUpOneRowItem::setStateRowItem(BattlePassState state) {
    // Kept even when no layout is attached, because claim reads it back through state() to decide
    // whether a click counts.
    state_ = state;
    if (StateLayout* layout = stateLayout.get()) layout->setState(state);
}

// The second layout changes only through this overload; the one-argument form, which claim uses,
// leaves the branch's active look as it was.
void BattlePassMainPopUpOneRowItem::setStateRowItem(BattlePassState state, BattlePassActive activeState) {
    setStateRowItem(state);
    if (StateLayout* layout = activateStateLayout.get()) layout->setState(activeState);
}

void BattlePassMainPopUpOneRow::initRow(BattlePassActive activeState, bool isActiveSeparator, std::int32_t rowStage) {
    stage = rowStage;
    // Held until the next initRow, since the click handlers take their reward from it long after
    // this call has returned.
    rewardInfo = Rewards::Instance().getBattlePassRewardInfo(rowStage);
    if (ui::Label* label = pointCount.get()) label->setText(std::to_string(rowStage));
    separatorSetActive(isActiveSeparator);
    BattlePassMainPopUpOneRowItem* royale = passRoyaleItem.get();
    BattlePassMainPopUpOneRowItem* free = passFreeItem.get();
    if (royale) {
        const BattlePassReward& reward = rewardInfo->rewardPassRoyale();
        setQuantityFromGift(*royale, reward.gift, reward.rewardImage);
    }
    if (free) {
        const BattlePassReward& reward = rewardInfo->rewardPassFree();
        setQuantityFromGift(*free, reward.gift, reward.rewardImage);
    }
    wireButtons();
    const BattlePassManager& manager = BattlePassManager::Instance();
    // The manager's value is cast straight to the enum, so its numbering has to match
    // BattlePassState.
    if (free) free->setStateRowItem(static_cast<BattlePassState>(manager.getBattlePassButtonStatePassFree(rowStage)));
    if (royale) royale->setStateRowItem(BattlePassState::Available, activeState);
}

void BattlePassMainPopUpOneRow::separatorSetActive(bool active) {
    if (engine::GameObject* line = separator.get()) line->setActive(active);
}

// Chooses the label and icon by image name first and by gift contents only after that. The order
// matters: a chest whose gift also holds boosters reads "x1", not a booster count.
void BattlePassMainPopUpOneRow::setQuantityFromGift(BattlePassMainPopUpOneRowItem& item, const BonusGift& gift,
                                                    const std::string& rewardImage) {
    ui::Label* quantity = item.quantity.get();
    std::optional<std::string> icon;
    if (rewardImage == Rewards::RewardUnLimLives) {
        if (quantity) quantity->setText(TimeFormatMS::formatTime(gift.unlimitedEnergy));
        icon = battle_pass_icons::icon(&GlobalIconStorage::livesStorage, rewardImage);
    } else if (isOneOfAKind(rewardImage)) {
        if (quantity) quantity->setText("x1");
        icon = battle_pass_icons::icon(&GlobalIconStorage::battlePassIcons, rewardImage);
    } else if (const auto boosters = BoostersBalanceReader::getBoostersQuantities(gift); !boosters.empty()) {
        // Only the last booster entry is shown: if its count is 3, the label reads "x3", whatever
        // the earlier entries hold.
        if (quantity) quantity->setText("x" + std::to_string(boosters.back().second));
        icon = battle_pass_icons::icon(&GlobalIconStorage::boosterIcons, rewardImage);
    } else {
        // No count applies here, so the quantity label keeps the text it already had.
        icon = battle_pass_icons::icon(&GlobalIconStorage::battlePassIcons, rewardImage);
    }
    // Without an icon the picture keeps its present sprite.
    if (ui::Sprite* picture = item.rewardImage.get(); picture && icon) picture->setSprite(*icon);
}

void BattlePassMainPopUpOneRow::wireButtons() {
    if (wired_) return;
    // Set before the cells are looked at, so a cell or button missing on the first call is not
    // wired by a later one.
    wired_ = true;
    // The listeners share this reference and test it at click time, so a click does nothing once
    // get() returns null.
    const engine::Ref<BattlePassMainPopUpOneRow> self(this);
    if (BattlePassMainPopUpOneRowItem* royale = passRoyaleItem.get()) {
        if (GGButton* reward = royale->rewardButton.get()) {
            reward->signalOnClick().addListener([self] {
                if (BattlePassMainPopUpOneRow* row = self.get()) row->onRewardButtonClickedPassRoyale();
            });
        }
        // The handler needs no row, so it is attached directly. Only the royale cell listens to
        // its whole area; the free cell reacts to its reward button alone.
        if (GGButton* cell = royale->rowItemButton.get())
            cell->signalOnClick().addListener(&BattlePassRouteMainPopUp::onGoldenTicketButtonClicked);
    }
    if (BattlePassMainPopUpOneRowItem* free = passFreeItem.get()) {
        if (GGButton* reward = free->rewardButton.get()) {
            reward->signalOnClick().addListener([self] {
                if (BattlePassMainPopUpOneRow* row = self.get()) row->onRewardButtonClickedPassFree();
            });
        }
    }
}

void BattlePassMainPopUpOneRow::onRewardButtonClickedPassFree() {
    if (rewardInfo) claim(passFreeItem.get(), rewardInfo->rewardPassFree());
}

void BattlePassMainPopUpOneRow::onRewardButtonClickedPassRoyale() {
    if (rewardInfo) claim(passRoyaleItem.get(), rewardInfo->rewardPassRoyale());
}

void BattlePassMainPopUpOneRow::claim(BattlePassMainPopUpOneRowItem* item, const BattlePassReward& reward) {
    // Only a reward ready to take is claimed; a taken or unreached one stays as it is.
    if (item == nullptr || item->state() != BattlePassState::ReadyToTake) return;
    // Both branches share the stage number, so isRoyale tells the manager which of the two rewards
    // was taken.
    BattlePassManager::Instance().onRewardButtonClicked(stage, static_cast<std::int32_t>(BattlePassState::Taken),
                                                        reward.isRoyale);
    // From here on a further click on this cell stops at the check above, even while the reward
    // window is open.
    item->setStateRowItem(BattlePassState::Taken);
    BattlePassGiftRoute::battlePassRewardPopUp(GameScene::activeScene(),
                                               getBattlePassRewardPopUpParams(reward.gift, reward.rewardImage), [] {});
}

BattlePassRewardPopUp::Params BattlePassMainPopUpOneRow::getBattlePassRewardPopUpParams(
    const BonusGift& bonusGift, const std::string& rewardImage) {
    BattlePassRewardPopUp::Params params;
    // A pet is passed on as a picture name only; its gift field stays at the default.
    if (rewardImage == Rewards::RewardNewPet) {
        params.type = BattlePassRewardType::Pet;
        // A missing icon becomes an empty sprite name, so the window still opens.
        params.petImage = battle_pass_icons::icon(&GlobalIconStorage::battlePassIcons, rewardImage).value_or("");
    } else {
        params.type = BattlePassRewardType::Gift;
        params.gift = bonusGift;
    }
    // claim reports the reward before it asks for these parameters, so the count is read after
    // that report.
    params.giftId = BattlePassManager::Instance().getGiftCount();
    return params;
}

}  // namespace bw
