#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/fly/top_panel_consumable_auto_update.h"

namespace bw {

// A top panel counter over one balance: it reads the balance every frame and shows it in its label, unless a
// flight freezes it.
class BalanceCounter : public TopPanelConsumableAutoUpdate {
public:
    // The balance now; below 0 while there is none to show.
    std::function<std::int32_t()> read;
    engine::Ref<ui::Label> label;
    std::string pieceTemplate;

    std::optional<std::string> flyingPrizeTemplate() const override;
    std::int32_t getCurrentCount() const override { return read ? read() : -1; }
    void updateDisplay(std::int32_t newCount) override;

    // The player record's energy.
    static std::int32_t energyBalance();

protected:
    void update() override { refresh(); }
};

}  // namespace bw
