#pragma once

#include <cstdint>
#include <string>

#include "core/callbacks/signals.h"
#include "events/battle_pass/screens/battle_pass_states.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;
class ItemsViewFlyAnimation;
class SaleItemsView;
class StateLayout;
class UISkeleton;

// A claimed reward: a gift whose contents fly out on Get, or a pet. It raises signalOnGetClick once: at the first
// close request or when the gift's flight ends, whichever comes first.
class BattlePassRewardPopUp : public PopUp {
public:
    static constexpr const char* kScene = "BattlePassRewardPopUp";
    static constexpr float kFlyScale = 0.5f;

    struct Params {
        std::int32_t giftId = 0;
        BonusGift gift;
        std::string petImage;
        BattlePassRewardType type = BattlePassRewardType::Gift;
    };

    engine::Ref<SaleItemsView> gitsView;
    engine::Ref<CandyButton> getButton;
    engine::Ref<UISkeleton> giftPlace;
    engine::Ref<ItemsViewFlyAnimation> giftItemsAnimation;
    engine::Ref<StateLayout> rewardView;
    engine::Ref<ui::Sprite> petOrAvatarSprite;
    SignalVoid signalOnGetClick;

    static void create(GameScene* parent, Params popUpParams, Callback<BattlePassRewardPopUp> callback = {});
    static void registerScene(engine::SceneManager& scenes);

    void init(Params popUpParams);
    void initReward();
    void onGetClicked();
    void onHideClicked() { onHideInitiated(); }
    void onHideInitiated();
    const Params& popupParams() const { return popupParams_; }
    bool isGetClicked() const { return isGetClicked_; }

private:
    Params popupParams_;
    bool isGetClicked_ = false;
};

}  // namespace bw
