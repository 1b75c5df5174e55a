#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The developer widget "Push notifications": the stored ids of every category that holds one and the debug mode
// switch ("push.debug"), which makes the next notifications come 3, 6, 9, ... seconds after they are scheduled.
class PushNotificationsGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 0;

    std::string getName() const override { return "Push notifications"; }
    // While the host plays.
    bool isActive() const override;
    void drawWidget() override;
};

}  // namespace bw
