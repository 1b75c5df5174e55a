/*
 * Keeps a smoothed frame time and shows it as an overlay line in development builds; elsewhere
 * start() deactivates the object.
 */
#include "platform/debug_gui/fps_display.h"

#include "platform/debug_gui/debug_gui.h"
#include "platform/debug_gui/overlay_line.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

#include <fmt/format.h>

namespace bw::debug_gui {

void FPSDisplay::start() {
    if (!engine::Engine::current().application().isDevelopmentBuild()) {
        gameObject().setActive(false);
        return;
    }
    gameObject().dontDestroyOnLoad();
    current_ = this;
    if (auto* gui = DebugGui::tryCurrent()) overlayPanel_ = gui->addPanel("FPSDisplay", [this] { drawOverlay(); });
}

void FPSDisplay::onDestroy() {
    auto* gui = DebugGui::tryCurrent();
    // The panel's lambda holds this, so it must go before the object does; 0 means none was added.
    if (gui != nullptr && overlayPanel_ != 0) gui->removePanel(overlayPanel_);
    overlayPanel_ = 0;
    if (current_ == this) current_ = nullptr;
}

void FPSDisplay::drawOverlay() const {
    if (enabled()) drawOverlayLine(text(), 0);
}

void FPSDisplay::update() {
    // Moves by a fixed share of the gap to the newest frame time, which damps single spikes.
    deltaTime_ += (engine::Engine::current().time().unscaledDeltaTime() - deltaTime_) * kSmoothing;
}

std::string FPSDisplay::formatText(float deltaTime) {
    // 0.02 s gives "20.0 ms (50 fps)".
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

}  // namespace bw::debug_gui
