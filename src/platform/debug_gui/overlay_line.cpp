#include "platform/debug_gui/overlay_line.h"

#include <imgui.h>

#include <cmath>

#include "platform/ui/ui_system.h"

namespace bw::debug_gui {

void drawOverlayLine(const std::string& text, int row) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const ui::UiSystem* ui = ui::UiSystem::tryCurrent();
    // The safe area counts from the screen area's corner; the overlay draws on the whole output.
    const float left = ui != nullptr ? ui->safeArea().x + static_cast<float>(ui->renderer().screenArea().x) : 0.0f;
    const float lineHeight = screen.y * 2.0f / 100.0f;
    ImGui::GetBackgroundDrawList()->AddText(
        ImGui::GetFont(), std::nearbyint(lineHeight), ImVec2(left, lineHeight * static_cast<float>(row)),
        ImGui::ColorConvertFloat4ToU32(ImVec4(0.0f, 0.0f, 0.5f, 1.0f)), text.c_str());
}

}  // namespace bw::debug_gui
