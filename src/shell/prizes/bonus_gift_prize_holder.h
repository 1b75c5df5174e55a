#pragma once

#include <cstdint>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/prizes/bonus_gift_one_prize.h"
#include "shell/prizes/bonus_gift_prize.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// A reward's row of prize cells inside a pop-up; claiming flies every prize to its place in the scene.
class BonusGiftPrizeHolder : public engine::Component {
public:
    engine::Ref<StateLayout> layout;
    std::vector<engine::Ref<BonusGiftOnePrize>> bonusGiftOnePrizes;
    ConsumablePrizeDestination coinsDestination;
    ConsumablePrizeDestination energyDestination;
    ConsumablePrizeDestination crystalsDestination;
    engine::Ref<engine::GameObject> itemsDestination;
    // The scene's fly viewer; none when the scene offers no prize destinations.
    engine::Ref<SceneFlyAnimationViewer> flyViewer;

    // Cells beyond the prizes keep what they had.
    void init(const BonusGiftAmounts& gift);
    // One flight per cell; `onAnimationsFinished` runs once the last has ended.
    void launchFlyAnimations(CallbackVoid onAnimationsFinished);
    void onAnimationFinished();

    std::int32_t countOfActiveAnimations() const { return countOfActiveAnimations_; }

private:
    void launchConsumableFlight(SceneFlyAnimationViewer& viewer, BonusGiftOnePrize& cell,
                                ConsumablePrizeDestination& destination);
    void launchItemFlight(SceneFlyAnimationViewer& viewer, BonusGiftOnePrize& cell);

    CallbackVoid lastCallback_;
    std::int32_t countOfActiveAnimations_ = 0;
};

}  // namespace bw
