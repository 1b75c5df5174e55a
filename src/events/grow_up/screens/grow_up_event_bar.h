#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/progress_bar.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/state_layout.h"

namespace bw {

class GGButton;
class UTweenManager;

// One gift picture on the grow-up bar.
class GrowUpEventGift : public engine::Component {
public:
    enum class EventGiftState : std::int32_t { ToReceive = 1, Received = 2 };
    engine::Ref<StateLayout> eventGiftStateLayout;
    engine::Ref<UTweenable> node;

    void setState(EventGiftState state);
};
std::string_view stateName(GrowUpEventGift::EventGiftState state);

// The grow-up event's progress: a plant in one of 13 states over a bar of one division per level gained, with
// the gifts at their levels and the time left.
class GrowUpEventBar : public engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float HIDE_DURATION = 0.1f;
    static constexpr float UPDATE_PROGRESS_BAR_DURATION = 1.0f;
    static constexpr float DIVISION_NUMBER_TO_MOVE_UP = 0.5f;
    static constexpr float ANIMAL_HOLDER_FADE_IN_DURATION = 0.5f;
    static constexpr float ANIMAL_HOLDER_SHOW_UP_DURATION = 0.5f;

    engine::Ref<ui::ProgressBar> progressRunner;
    engine::Ref<UTweenable> progressRunnerNode;
    engine::Ref<UTweenable> barNode;
    engine::Ref<UTweenable> plantHolderNode;
    engine::Ref<StateLayout> plantLevelStateLayout;
    std::vector<engine::Ref<GrowUpEventGift>> gifts;
    engine::Ref<BackwardTimer> backwardTimer;
    std::vector<engine::Ref<GGButton>> buttons;
    SignalVoid signalOnClick;

    // The bar at `level` of an event started at the manager's start level; `giftNumber` is the gift due, or -1.
    void init(std::int32_t level, std::int32_t giftNumber);
    // Runs the bar to the next division and grows the plant over `duration` seconds.
    void update(float duration);
    void show(float duration);
    void hide(float duration);

    std::int32_t maxDivisionNumber() const { return maxDivisionNumber_; }
    std::int32_t barLevel() const { return barLevel_; }
    std::int32_t barLevelToUpdate() const { return barLevelToUpdate_; }
    std::int32_t giftNumber() const { return giftNumber_; }

private:
    void design();
    void updateProgressBar(float duration);
    void animateAnimalChange();
    UTweenManager& tween();

    std::int32_t maxDivisionNumber_ = 0;
    std::int32_t barLevel_ = 0;
    std::int32_t barLevelToUpdate_ = 0;
    float animationDelta_ = 0.0f;
    std::int32_t giftNumber_ = -1;
    bool showStarted_ = false;
    bool hideStarted_ = false;
};

// "PlantLevel0" to "PlantLevel12".
std::string plantStateName(std::int32_t level);

}  // namespace bw
