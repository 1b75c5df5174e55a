#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "screens/economy/booster_screens/booster_button.h"
#include "shell/fly/consumable_auto_update.h"

namespace bw {

// The animated stock counter of the booster button on its object: follows the booster's quantity, which
// flights of booster prizes freeze and move.
class BoosterButtonAutoUpdate : public ConsumableAutoUpdate {
public:
    // Subscribes at once; needs the button on the same object.
    BoosterButtonAutoUpdate();

    std::optional<std::string> flyingPrizeTemplate() const override;
    // The stock last published; the button's number before the first.
    std::int32_t getCurrentCount() const override;
    void updateDisplay(std::int32_t newCount) override;

private:
    engine::Ref<BoosterButton> button_;
    std::optional<std::int32_t> published_;
};

}  // namespace bw
