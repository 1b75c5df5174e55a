#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "shell/fly/top_panel_consumable_auto_update.h"

namespace bw {

// The experience counter of the top panel: the level number and the progress towards the next level.
class ExperienceAutoUpdate : public TopPanelConsumableAutoUpdate {
public:
    engine::Ref<ui::Label> levelsCountLabel;
    engine::Ref<ui::ProgressBar> progressBar;
    std::string pieceTemplate;

    std::optional<std::string> flyingPrizeTemplate() const override;
    std::int32_t getCurrentCount() const override;
    void updateDisplay(std::int32_t newCount) override;
    void updateCurrentLevel(std::int32_t level);

protected:
    void start() override;
};

}  // namespace bw
