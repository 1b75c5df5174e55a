/*
 * Keeps the energy counter current by subscribing to EnergyManager's subjects and turning their
 * changes into label texts and layout states. The amount goes through the inherited updateCount,
 * while the full and unlimited flags select layouts. A merged one-second tick refreshes the time
 * to the next energy. When unlimited energy begins, the regeneration time is switched off, and the
 * end of its countdown restores it according to the full flag.
 */
#include "screens/economy/energy/energy_quantity_auto_update.h"

#include <fmt/format.h>

#include "core/subjects/merge_behavior_subjects.h"
#include "core/ticker/subject_generators.h"
#include "core/time/backend_time.h"
#include "core/time/time_format_ms.h"
#include "game/economy/energy/energy_manager.h"
#include "platform/ui/label.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/state_layout.h"

namespace bw {

std::string_view stateName(EnergyQuantityAutoUpdate::TimerState state) {
    return state == EnergyQuantityAutoUpdate::TimerState::WithTimer ? "WithTimer" : "WithoutTimer";
}

std::string_view stateName(EnergyQuantityAutoUpdate::EnergyState state) {
    return state == EnergyQuantityAutoUpdate::EnergyState::Limited ? "Limited" : "Unlimited";
}

// A count equal to the maximum stays plain; only one above it gets colour tags, and those wrap the
// count alone. If the maximum were 100, 100 would read 100/100 and 120 would have just its 120
// coloured.
std::string EnergyQuantityAutoUpdate::countText(std::int32_t count) {
    if (count <= EnergyManager::MAX_ENERGY) return fmt::format("{0}/{1}", count, EnergyManager::MAX_ENERGY);
    return fmt::format("[c][6FA40F]{0}[-][/c]/{1}", count, EnergyManager::MAX_ENERGY);
}

std::optional<std::string> EnergyQuantityAutoUpdate::flyingPrizeTemplate() const {
    if (pieceTemplate.empty()) return std::nullopt;
    return pieceTemplate;
}

// Without a manager the result is -1, which cannot be confused with an energy of zero.
std::int32_t EnergyQuantityAutoUpdate::getCurrentCount() const {
    return EnergyManager::hasInstance() ? EnergyManager::Instance().energyAmount().value() : -1;
}

void EnergyQuantityAutoUpdate::updateDisplay(std::int32_t newCount) {
    if (ui::Label* label = countLabel.get()) label->setText(countText(newCount));
}

void EnergyQuantityAutoUpdate::start() {
    // With no manager there is nothing to subscribe to, but the base class must still start.
    if (!EnergyManager::hasInstance()) {
        TopPanelConsumableAutoUpdate::start();
        return;
    }
    EnergyManager& energy = EnergyManager::Instance();
    // The listeners hold this reference instead of a bare pointer and test it, so a call after the
    // component is gone does nothing.
    const engine::Ref<EnergyQuantityAutoUpdate> self(this);
    energy.energyAmount().subscribe(
        &context_,
        [self](const std::int32_t& count) {
            if (self) self->updateCount(count);
        },
        false);
    energy.isEnergyFull().subscribe(
        &context_,
        [self](const bool& isFull) {
            if (self) self->toggleTimer(isFull);
        },
        false);
    energy.isUnlimitedEnergySubject().subscribe(
        &context_,
        [self](const bool& isUnlimited) {
            if (self) self->updateEnergyState(isUnlimited);
        },
        false);
    // The listener ignores the value and uses it only as a tick: second 37 gives 37 while energy
    // is missing and 0 while it is full. The subject is kept in a member so that it outlives this
    // method.
    timerUpdateSubject_ =
        MergeBehaviorSubjects::merge(SubjectGenerators::eachSecond(), energy.isEnergyFull(),
                                     [](const int& second, const bool& isFull) { return isFull ? 0 : second; });
    timerUpdateSubject_->subscribe(
        &context_,
        [self](const int& /*second*/) {
            if (self) self->updateTimer();
        },
        false);
    TopPanelConsumableAutoUpdate::start();
}

void EnergyQuantityAutoUpdate::toggleTimer(bool isEnergyFull) {
    if (StateLayout* layout = timerLayout.get()) {
        layout->setState(isEnergyFull ? TimerState::WithoutTimer : TimerState::WithTimer);
    }
}

void EnergyQuantityAutoUpdate::updateTimer() {
    ui::Label* label = timerLabel.get();
    // Until the backend time is valid the label keeps its old text, as no remaining time could be
    // trusted.
    if (!label || !BackendTime::isTimeValid() || !EnergyManager::hasInstance()) return;
    label->setText(TimeFormatMS::millisecondsToTime(EnergyManager::Instance().getTimeTillNext()));
}

void EnergyQuantityAutoUpdate::updateEnergyState(bool isUnlimited) {
    StateLayout* state = energyStateLayout.get();
    if (!state) return;
    BackwardTimer* timer = unlimitedEnergyTimer.get();
    // A missing countdown also leads to Limited, since the Unlimited state would have no end time
    // to show.
    if (!isUnlimited || !timer) {
        state->setState(EnergyState::Limited);
        return;
    }
    const engine::Ref<EnergyQuantityAutoUpdate> self(this);
    // Cleared first, so that repeated turns to unlimited do not pile up listeners on the same
    // timer.
    timer->signalOnTimeUp.removeAllListeners();
    timer->signalOnTimeUp.addListener([self] {
        if (self && EnergyManager::hasInstance()) self->toggleTimer(EnergyManager::Instance().isEnergyFull().value());
    });
    timer->startTimer(EnergyManager::Instance().getUnlimitedEnergyEndTime());
    state->setState(EnergyState::Unlimited);
    // Set whatever the full flag says, because regeneration does not matter while energy is
    // unlimited.
    if (StateLayout* layout = timerLayout.get()) layout->setState(TimerState::WithoutTimer);
}

}  // namespace bw
