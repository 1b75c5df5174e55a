#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

class RemoteConfigManager;

// "Remote AB tests": the player's A/B test assignments, stopping one, the assigned variant's sections and the
// remote configuration's lines.
class RemoteAbTestsGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 1;
    static constexpr int kEditorPriority = 1;

    std::string getName() const override { return "Remote AB tests"; }
    // Playing, once the A/B tests have a runner.
    bool isActive() const override;
    void drawWidget() override;

private:
    void drawActiveTests(RemoteConfigManager& config);
    void drawRemoteConfig(const RemoteConfigManager& config);

    std::string chosenTest_;
    bool showConfig_ = false;
};

}  // namespace bw
