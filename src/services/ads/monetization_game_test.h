#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The developer widget "Monetization": today's rewarded videos and the player's segmentation, with buttons that
// move the last video back, reset the day's status date and choose the segment again.
class MonetizationGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 60;
    static constexpr int kEditorPriority = 60;
    static constexpr std::int64_t kLastRewardedShiftMs = 6 * 3600000LL;

    std::string getName() const override { return "Monetization"; }
    // While the game plays with a local player record.
    bool isActive() const override;
    void drawWidget() override;

private:
    void drawRewardedVideo();
    void drawSegmentation();
};

}  // namespace bw
