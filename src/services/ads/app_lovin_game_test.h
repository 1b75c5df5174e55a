#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The ad network's developer widget "AppLovin MAX": one button that asks the ad plug-in for the network's own
// debugging screen ("enableDebug"), initialised or not.
class AppLovinGameTest final : public debug_gui::GameTestWidget {
public:
    std::string getName() const override { return "AppLovin MAX"; }
    // While the game is playing.
    bool isActive() const override;
    void drawWidget(debug_gui::GameTestCanvas& canvas) override;
};

}  // namespace bw
