#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// "Time Debug": shifts the device clock of this process (or, outside play, the stored adjustment) and the
// server-time manager's developer switches.
class TimeGameTestWidget final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = -3;
    static constexpr int kEditorPriority = -3;

    std::string getName() const override { return "Time Debug"; }
    bool isActive() const override { return true; }
    void drawWidget() override;

private:
    void drawShiftButtons();
    void drawStoredAdjustment();
    void drawSwitches();
};

}  // namespace bw
