#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject_interfaces.h"
#include "platform/engine/ref.h"
#include "shell/fly/top_panel_consumable_auto_update.h"

namespace bw {

namespace ui {
class Label;
}

class BackwardTimer;
class StateLayout;

// The top panel's energy counter: the energy over its maximum (the count in green above it), the time to the
// next regenerated energy while not full, and the end of unlimited energy while that runs.
class EnergyQuantityAutoUpdate : public TopPanelConsumableAutoUpdate {
public:
    enum class TimerState : std::int32_t { WithTimer = 0, WithoutTimer = 1 };
    enum class EnergyState : std::int32_t { Limited = 0, Unlimited = 1 };

    // The counter's text for a count.
    static std::string countText(std::int32_t count);

    engine::Ref<ui::Label> countLabel;
    engine::Ref<ui::Label> timerLabel;
    engine::Ref<BackwardTimer> unlimitedEnergyTimer;
    engine::Ref<StateLayout> timerLayout;
    engine::Ref<StateLayout> energyStateLayout;
    std::string pieceTemplate;

    std::optional<std::string> flyingPrizeTemplate() const override;
    std::int32_t getCurrentCount() const override;
    void updateDisplay(std::int32_t newCount) override;

    void toggleTimer(bool isEnergyFull);
    void updateTimer();
    void updateEnergyState(bool isUnlimited);

protected:
    void start() override;
    void onDestroy() override { context_.unsubscribeAll(); }

private:
    ManualSubjectContext context_;
    // 0 while full, else the second's number.
    std::unique_ptr<IBehaviorSubjectReadonly<int>> timerUpdateSubject_;
};

std::string_view stateName(EnergyQuantityAutoUpdate::TimerState state);
std::string_view stateName(EnergyQuantityAutoUpdate::EnergyState state);

}  // namespace bw
