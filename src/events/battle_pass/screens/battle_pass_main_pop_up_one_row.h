/*
 * Declares the two cells of a stage row and the row that fills them and answers their clicks. The
 * references to scene parts are tested for null before use, so a row can run with some of them
 * unset. Each cell remembers its own claim state, while the row keeps the stage and rewards that
 * initRow stores for later clicks; initRow therefore has to come before any claim.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "events/battle_pass/battle_pass_rewards_manager.h"
#include "events/battle_pass/screens/battle_pass_reward_pop_up.h"
#include "events/battle_pass/screens/battle_pass_states.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// One reward cell of a stage row: its picture and count, its claim state and whether its branch is active.
class BattlePassMainPopUpOneRowItem : public engine::Component {
public:
    engine::Ref<StateLayout> stateLayout;
    // Follows the branch's active state, while stateLayout follows the claim state, so either can
    // change alone.
    engine::Ref<StateLayout> activateStateLayout;
    engine::Ref<GGButton> rowItemButton;
    engine::Ref<ui::Sprite> rewardImage;
    engine::Ref<ui::Label> quantity;
    engine::Ref<GGButton> rewardButton;

    void setStateRowItem(BattlePassState state);
    void setStateRowItem(BattlePassState state, BattlePassActive activeState);
    std::optional<BattlePassState> state() const { return state_; }

private:
    // Empty until the first setStateRowItem; an empty value never equals ReadyToTake, so such a
    // cell cannot be claimed.
    std::optional<BattlePassState> state_;
};

// One stage of the main window: its number, the separator under the current stage and its two rewards.
class BattlePassMainPopUpOneRow : public engine::Component {
public:
    engine::Ref<ui::Label> pointCount;
    engine::Ref<engine::GameObject> separator;
    engine::Ref<BattlePassMainPopUpOneRowItem> passRoyaleItem;
    engine::Ref<BattlePassMainPopUpOneRowItem> passFreeItem;
    std::int32_t stage = 0;
    // Empty until initRow; the click handlers do nothing without it.
    std::optional<BattlePassRewardsInfo> rewardInfo;

    void initRow(BattlePassActive activeState, bool isActiveSeparator, std::int32_t rowStage);
    void separatorSetActive(bool active);
    static void setQuantityFromGift(BattlePassMainPopUpOneRowItem& item, const BonusGift& gift,
                                    const std::string& rewardImage);
    void onRewardButtonClickedPassFree();
    void onRewardButtonClickedPassRoyale();
    static BattlePassRewardPopUp::Params getBattlePassRewardPopUpParams(const BonusGift& bonusGift,
                                                                        const std::string& rewardImage);

private:
    void wireButtons();
    void claim(BattlePassMainPopUpOneRowItem* item, const BattlePassReward& reward);

    // Keeps a row that is initialised again from getting a second set of listeners, which would
    // handle each click twice.
    bool wired_ = false;
};

}  // namespace bw
