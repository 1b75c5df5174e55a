#pragma once

#if BW_DEV_BUILD

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The league's developer widget "Magic Balls": the place in the league and whether its gift was collected; the
// development league stored again, and the league, its explanation and its end pop-up to open.
class MagicBallsGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 22;
    static constexpr int kEditorPriority = 22;

    std::string getName() const override { return "Magic Balls"; }
    // While the host plays, a player record exists and the league's switch is on.
    bool isActive() const override;
    void drawWidget() override;
};

}  // namespace bw

#endif
