/*
 * Shows the plant and progress bar for the levels gained and animates them one level forward. init
 * must come first: it sets the division count that the progress is divided by, and both the
 * present level and the next. design draws the present state, while update tweens to the next one.
 * The tweens run on a manager kept on the bar's own object.
 */
#include "events/grow_up/screens/grow_up_event_bar.h"

#include <algorithm>

#include "events/grow_up/grow_up_event_manager.h"
#include "platform/engine/game_object.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/gg_button.h"

namespace bw {

std::string_view stateName(GrowUpEventGift::EventGiftState state) {
    return state == GrowUpEventGift::EventGiftState::Received ? "Received" : "ToReceive";
}

void GrowUpEventGift::setState(EventGiftState state) {
    if (StateLayout* layout = eventGiftStateLayout.get()) layout->setState(state);
}

std::string plantStateName(std::int32_t level) {
    return "PlantLevel" + std::to_string(level);
}

void GrowUpEventBar::init(std::int32_t level, std::int32_t giftNumber) {
    const GrowUpEventManager& manager = GrowUpEventManager::Instance();
    giftNumber_ = giftNumber;
    maxDivisionNumber_ = manager.giftsBarLevels().back();
    // Half a division as a share of the bar: 0.5 / 12, about 0.042. The update animation
    // overshoots by this much.
    animationDelta_ = DIVISION_NUMBER_TO_MOVE_UP / static_cast<float>(maxDivisionNumber_);
    const std::int32_t gained = level - manager.nextLevelGrowUpEventStart();
    // With a start at level 40 and the player at 45, 5 levels are gained: the bar is drawn at 5
    // and update runs it to 6.
    barLevelToUpdate_ = gained + 1;
    // A level below the start counts as 0 and one past the last gift as 12, which keeps the
    // plant's state name within those that exist.
    barLevel_ = std::clamp(gained, 0, maxDivisionNumber_);
    design();
    if (StateLayout* plant = plantLevelStateLayout.get()) plant->setState(plantStateName(barLevel_));
    if (BackwardTimer* timer = backwardTimer.get()) timer->startTimer(manager.growUpEventEnd());
    for (const engine::Ref<GGButton>& button : buttons) {
        if (GGButton* tap = button.get()) {
            tap->signalOnClick().addListener([self = engine::Ref<GrowUpEventBar>(this)] {
                if (self) self->signalOnClick.invoke();
            });
        }
    }
}

void GrowUpEventBar::design() {
    if (ui::ProgressBar* bar = progressRunner.get())
        bar->setValue(static_cast<float>(barLevel_) / static_cast<float>(maxDivisionNumber_));
    const GrowUpEventManager& manager = GrowUpEventManager::Instance();
    const std::vector<std::int32_t>& levels = manager.giftsBarLevels();
    // Stops at the shorter list, so a bar built with fewer or more gifts than levels is still
    // drawn.
    for (std::size_t i = 0; i < gifts.size() && i < levels.size(); ++i) {
        GrowUpEventGift* gift = gifts[i].get();
        if (!gift) continue;
        // Needs both the manager's mark and a bar that reaches the level, so a due gift not yet
        // credited is drawn as one to receive.
        const bool received = manager.hasBeenGiftReceived(levels[i]) && barLevel_ >= levels[i];
        gift->setState(received ? GrowUpEventGift::EventGiftState::Received
                                : GrowUpEventGift::EventGiftState::ToReceive);
    }
}

UTweenManager& GrowUpEventBar::tween() {
    // Reuses the object's manager, so that the bar's animations share one; it is added on the
    // first call.
    if (auto* existing = gameObject().getComponent<UTweenManager>()) return *existing;
    return *gameObject().addComponent<UTweenManager>();
}

void GrowUpEventBar::update(float duration) {
    updateProgressBar(duration);
    animateAnimalChange();
}

void GrowUpEventBar::updateProgressBar(float duration) {
    UTweenable* node = progressRunnerNode.get();
    if (!node) return;
    // For level 6 of 12 the target is 0.5. The bar eases to about 0.542 in 70% of the time, then
    // settles back to 0.5 in the remaining 30%.
    const float target = static_cast<float>(barLevelToUpdate_) / static_cast<float>(maxDivisionNumber_);
    TweenActionPtr run =
        UTweenAction::Ease(Easing::EaseOut(), UTweenAction::ProgressTo(0.7f * duration, target + animationDelta_));
    run->then(UTweenAction::Ease(Easing::EaseIn(), UTweenAction::ProgressTo(0.3f * duration, target)));
    tween().runAction(node, run);
}

void GrowUpEventBar::animateAnimalChange() {
    UTweenable* node = plantHolderNode.get();
    if (!node) return;
    const engine::Ref<GrowUpEventBar> self(this);
    TweenActionPtr fade = UTweenAction::FadeToWidget(ANIMAL_HOLDER_FADE_IN_DURATION, 0.0f);
    // The plant is swapped while fully faded out, so the change is not seen. The two fades last
    // half a second each, whatever duration update was given.
    fade->then(UTweenAction::CallFunc([self] {
        GrowUpEventBar* bar = self.get();
        if (!bar) return;
        // After 12 levels gained the next level is 13, which has no plant, so the clamp keeps the
        // last one.
        if (StateLayout* plant = bar->plantLevelStateLayout.get())
            plant->setState(plantStateName(std::clamp(bar->barLevelToUpdate_, 0, bar->maxDivisionNumber_)));
    }));
    fade->then(UTweenAction::FadeToWidget(ANIMAL_HOLDER_SHOW_UP_DURATION, 1.0f));
    tween().runAction(node, fade);
}

void GrowUpEventBar::show(float duration) {
    // The flag is not cleared again, so show works once per bar, even after a hide; hide has the
    // same rule.
    if (showStarted_) return;
    showStarted_ = true;
    if (UTweenable* node = barNode.get()) tween().runAction(node, UTweenAction::FadeToWidget(duration, 1.0f));
}

void GrowUpEventBar::hide(float duration) {
    if (hideStarted_) return;
    hideStarted_ = true;
    if (UTweenable* node = barNode.get()) tween().runAction(node, UTweenAction::FadeToWidget(duration, 0.0f));
}

}  // namespace bw
