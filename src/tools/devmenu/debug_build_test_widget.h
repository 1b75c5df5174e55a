#pragma once

#include <cstdint>
#include <string>

#include "platform/async/task.h"
#include "platform/debug_gui/fps_display.h"
#include "platform/debug_gui/game_test_widget.h"
#include "platform/engine/ref.h"
#include "tools/editor/world_objects_counter.h"

namespace bw {

// "Debug build test widget": currency cheats, a reset of the progress without the player's confirmation, view
// switches for screenshots, the last loading's timing and the analytics switches.
class DebugBuildTestWidget final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 50;
    static constexpr int kEditorPriority = 50;
    static constexpr std::int32_t COINS_AMOUNT = 100;
    static constexpr std::int32_t CRYSTALS_AMOUNT = 1000;

    std::string getName() const override { return "Debug build test widget"; }
    // Playing, with a local player.
    bool isActive() const override;
    void drawWidget() override;

    // The game server's reset, then the local one and a reload; on failure nothing changes.
    static async::Task<> resetAllData();

    bool isUIActive() const { return isUIActive_; }
    bool isWhiteBackground() const { return isWhiteBackground_; }
    bool isMetricsActive() const { return isMetricsActive_; }

private:
    void hideUI();
    void setWhiteBackground();
    // Switches the frame-time overlay and the map object counter, each when the scene has it.
    void hideMetrics();
    // Each looked up until found, then kept while it lives.
    debug_gui::FPSDisplay* getFpsDisplay();
    WorldObjectsCounter* getWorldCounter();
    static void checkLoading();
    void drawAnalytics();

    bool isUIActive_ = true;
    bool isWhiteBackground_ = false;
    bool isMetricsActive_ = true;
    engine::Ref<debug_gui::FPSDisplay> fpsInstance_;
    engine::Ref<WorldObjectsCounter> counterInstance_;
};

}  // namespace bw
