#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The weekend tournament's developer widget "Weekend Tournament": its state, a new tournament (the old one
// closed first), a new match that keeps the start time, and the close.
class WeekendTournamentGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 22;
    static constexpr int kEditorPriority = 22;

    std::string getName() const override { return "Weekend Tournament"; }
    // While the host plays, a player record exists and the switch is on.
    bool isActive() const override;
    void drawWidget() override;
};

}  // namespace bw
