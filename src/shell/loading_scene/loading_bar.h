#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace bw {

// The loading scene's progress bar with its percent label; empty and at 0 when created.
class LoadingBar : public engine::Component {
public:
    LoadingBar(ui::Label& percentsLabel, ui::ProgressBar& loadingLine);

    // The label shows the whole percent (halves to the even neighbour) followed by "%"; the bar p / 100.
    void updatePercents(float percents);

    ui::Label* percentsLabel() const { return percentsLabel_.get(); }
    ui::ProgressBar* loadingLine() const { return loadingLine_.get(); }

private:
    engine::Ref<ui::Label> percentsLabel_;
    engine::Ref<ui::ProgressBar> loadingLine_;
};

}  // namespace bw
