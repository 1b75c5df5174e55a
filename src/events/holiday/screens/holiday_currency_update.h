#pragma once

#include <cstdint>
#include <optional>

#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "screens/economy/currency_views/currency_counters.h"

namespace bw {

class GGButton;

// The holiday currency's counter: shown while a holiday runs, its tap opens the currency pop-up. No balance is
// kept in this build, so it counts 0.
class HolidayCurrencyUpdate : public CurrencyCounter {
public:
    engine::Ref<ui::Label> currencyLabel;
    engine::Ref<GGButton> holidayCurrencyButton;

    std::int32_t getCurrentCount() const override { return 0; }
    void refreshMe();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    ui::Label* countLabel() const override { return currencyLabel.get(); }

private:
    std::optional<SignalInt::ListenerId> listener_;
    bool buttonBound_ = false;
};

}  // namespace bw
