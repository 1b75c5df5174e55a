#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The ad network's developer widget "AppLovin MAX": one button that asks the ad plug-in for the network's own
// debugging screen ("enableDebug"), initialised or not.
class AppLovinGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 0;

    std::string getName() const override { return "AppLovin MAX"; }
    // While the host plays.
    bool isActive() const override;
    void drawWidget() override;
};

}  // namespace bw
