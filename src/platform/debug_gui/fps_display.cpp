#include "platform/debug_gui/fps_display.h"

#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_system.h"

#include <fmt/format.h>
#include <imgui.h>

#include <cmath>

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
    if (gui != nullptr && overlayPanel_ != 0) gui->removePanel(overlayPanel_);
    overlayPanel_ = 0;
    if (current_ == this) current_ = nullptr;
}

// Text anchored at the safe area's upper left, in a line 2% of the screen's height high, dark blue.
void FPSDisplay::drawOverlay() const {
    if (!enabled()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const ui::UiSystem* ui = ui::UiSystem::tryCurrent();
    // The safe area counts from the screen area's corner; the overlay draws on the whole output.
    const float left = ui != nullptr ? ui->safeArea().x + static_cast<float>(ui->renderer().screenArea().x) : 0.0f;
    const float fontSize = std::nearbyint(screen.y * 2.0f / 100.0f);
    const std::string label = text();
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), fontSize, ImVec2(left, 0.0f),
                                            ImGui::ColorConvertFloat4ToU32(ImVec4(0.0f, 0.0f, 0.5f, 1.0f)),
                                            label.c_str());
}

void FPSDisplay::update() {
    deltaTime_ += (engine::Engine::current().time().unscaledDeltaTime() - deltaTime_) * kSmoothing;
}

std::string FPSDisplay::formatText(float deltaTime) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

}  // namespace bw::debug_gui
