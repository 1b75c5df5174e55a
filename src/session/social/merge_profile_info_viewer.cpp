/*
 * Shows one account's figures and reports a press on its load button together with that account.
 * When init runs again the labels are rewritten, while the button keeps its single listener, which
 * reads diff at click time.
 */
#include "session/social/merge_profile_info_viewer.h"

#include "core/translation/translation.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace bw {
namespace {

void writeLine(const engine::Ref<CandyLabel>& label, std::string_view caption, std::int32_t value) {
    // An unset label is skipped.
    if (CandyLabel* target = label.get()) target->setText(fmt::format("{}: {}", Translation::_(caption), value));
}

}  // namespace

void MergeProfileInfoViewer::init(const MergeProfileDiff& profile) {
    diff = profile;
    writeLine(labelLevels, "Level", diff.level);
    writeLine(labelCoins, "Coins", diff.coins);
    writeLine(labelCrystals, "Crystals", diff.crystals);
    CandyButton* button = buttonLoad.get();
    if (!button || bound_) return;
    // Set only when a button exists, so an init without one leaves a later init free to bind.
    bound_ = true;
    button->signalOnClick().addListener([self = engine::Ref<MergeProfileInfoViewer>(this)] {
        if (MergeProfileInfoViewer* alive = self.get()) alive->onClick();
    });
}

void MergeProfileInfoViewer::onClick() {
    signalOnLoadClick.invoke(diff);
}

}  // namespace bw
