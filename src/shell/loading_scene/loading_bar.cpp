/*
 * Shows a percentage as label text and as bar fill, updating whichever widget still exists.
 */
#include "shell/loading_scene/loading_bar.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {

LoadingBar::LoadingBar(ui::Label& percentsLabel, ui::ProgressBar& loadingLine)
    : percentsLabel_(&percentsLabel), loadingLine_(&loadingLine) {
    percentsLabel.setText("");
    loadingLine.setValue(0.0f);
}

void LoadingBar::updatePercents(float percents) {
    if (ui::Label* label = percentsLabel_.get()) {
        // 42.5 shows as 42% and 43.5 as 44%, while the bar gets 0.425 and 0.435.
        label->setText(fmt::format("{}%", static_cast<long>(std::nearbyint(percents))));
    }
    if (ui::ProgressBar* line = loadingLine_.get()) line->setValue(percents / 100.0f);
}

}  // namespace bw
