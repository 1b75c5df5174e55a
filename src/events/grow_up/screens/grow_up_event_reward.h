#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/state_layout.h"

namespace bw {

class UTweenManager;

// One booster of a grow-up gift: its picture and its amount.
struct GrowUpRewardBooster {
    engine::Ref<UTweenable> node;
    engine::Ref<ui::Sprite> icon;
    engine::Ref<ui::Label> quantity;
};

// A due grow-up gift: its unlimited-energy time and its boosters, which pop in one after another. Showing it
// scores the gift, which credits it once.
class GrowUpEventReward : public engine::Component {
public:
    enum class EventRewardModeState : std::int32_t { UnlimLives = 1, UnlimLivesAndBoosters = 2 };
    static constexpr float PAUSE_BETWEEN_BOOSTERS_ANIMATION = 0.15f;
    static constexpr float BOOSTER_SCALE_DURATION = 0.2f;

    engine::Ref<StateLayout> eventRewardModeStateLayout;
    engine::Ref<ui::Label> unlimitedLivesLabel;
    std::vector<GrowUpRewardBooster> boosters;

    void init(std::int32_t giftNumber, std::int32_t giftLevel);

    std::optional<EventRewardModeState> currentState() const { return currentState_; }
    const std::optional<BonusGift>& gift() const { return gift_; }

private:
    void design();
    UTweenManager& tween();

    std::optional<EventRewardModeState> currentState_;
    std::optional<BonusGift> gift_;
};

std::string_view stateName(GrowUpEventReward::EventRewardModeState state);

}  // namespace bw
