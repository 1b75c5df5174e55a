/*
 * Draws the developer menu as ImGui windows: a small launcher button while the menu's window is
 * closed, and the menu's own column once it is open. showDeveloperMenu() builds the panel and
 * registers its draw() with the current DebugGui, which calls it once a frame. Each draw() updates
 * the menu, draws its header and widgets, and lets gui_ finish the pass, which is when an open
 * drop-down appears. If a widget fails, the menu can call back into closeToScrollView() to restore
 * the window nesting.
 */
#include "platform/debug_gui/developer_menu_panel.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <utility>

#include "platform/debug_gui/debug_gui.h"

namespace bw::debug_gui {

namespace {

constexpr const char* kScrollId = "GameTestScroll";

void logRecovery(void*, const char*, ...) {}

}  // namespace

DeveloperMenuPanel::DeveloperMenuPanel(GameTestMenuHost host, std::function<void()> quit)
    : manager_(std::move(quit)),
      menu_(gui_, manager_, std::move(host)),
      mainWindowId_(GuiWindowIdProvider::getUniqueId()) {
    // The callback holds this, which stays valid because the panel cannot be copied or moved and
    // owns menu_.
    menu_.setFailureRecovery([this] { closeToScrollView(); });
}

// Ends every window a failed widget left open down to the menu's scroll view, then its open groups and ids.
void DeveloperMenuPanel::closeToScrollView() {
    ImGuiContext& context = *ImGui::GetCurrentContext();
    // The size test leaves ImGui's own bottom window on the stack, even if the scroll view is not
    // found.
    while (context.CurrentWindow && context.CurrentWindow != scrollWindow_ && context.CurrentWindowStack.Size > 1) {
        // ImGui requires EndChild for a child window and End for any other.
        if (context.CurrentWindow->Flags & ImGuiWindowFlags_ChildWindow) {
            ImGui::EndChild();
        } else {
            ImGui::End();
        }
    }
    ImGui::ErrorCheckEndWindowRecover(logRecovery);
}

void DeveloperMenuPanel::draw() {
    GameTestMenu& menu = menu_;
    menu.update(true);
    const DeviceGuiCreator::MenuColumn column = DeviceGuiCreator::menuColumn();
    const float base = DeviceGuiCreator::baseSize();
    const float scale = DeviceGuiCreator::fontScale();
    const ImGuiWindowFlags fixed = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    if (menu.isLauncherShown() && !menu.isWindowOpened()) {
        // One base size high: the strip above the game's top panel, clear of its buttons and of the pop-ups'
        // close buttons.
        const ImVec2 size(base * 8.0f, base);
        // Right-aligned in the column: at a display height of 1000 the base is 20, so the button
        // is 160 by 20 and starts 160 left of the column's right edge.
        ImGui::SetNextWindowPos(ImVec2(column.x + column.width - size.x, column.y), ImGuiCond_Always);
        // No padding: the button's edge is the design's edge.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
        ImGui::Begin(
            "##GameTestLauncher", nullptr,
            fixed | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::PopStyleVar();
        ImGui::SetWindowFontScale(scale);
        if (ImGui::Button(GameTestMenu::FEATURE_NAME, size)) menu.pressLauncher();
        ImGui::End();
    }
    // Asked again after the launcher, so a press that opens the window can show it in the same
    // pass.
    if (!menu.isWindowOpened()) return;
    ImGui::SetNextWindowPos(ImVec2(column.x, column.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(column.width, column.height), ImGuiCond_Always);
    // ImGui hides the text from "##" on but counts it in the window's id.
    const std::string title = std::string(GameTestMenu::FEATURE_NAME) + "##" + std::to_string(mainWindowId_);
    if (ImGui::Begin(title.c_str(), nullptr, fixed)) {
        ImGui::SetWindowFontScale(scale);
        menu.drawWindowHeader();
        ImGui::BeginChild(kScrollId);
        // A child window's text scales with its parent's.
        scrollWindow_ = ImGui::GetCurrentWindow();
        menu.drawActiveWidgets();
        ImGui::Dummy(ImVec2(0.0f, base * 0.5f));
        ImGui::EndChild();
    }
    // ImGui wants End even when Begin answered false.
    ImGui::End();
    // Runs after End, so that a drop-down's window is not begun inside the menu's.
    gui_.onDrawEnd();
}

GameTestMenu* showDeveloperMenu(GameTestMenuHost host, std::function<void()> quit) {
    DebugGui* debugGui = DebugGui::tryCurrent();
    if (!debugGui) return nullptr;
    // Wraps the host's callback: the GUI takes all mouse events while the window is open, then the
    // host's own callback runs, if it has one. The old callback is moved out before the field is
    // overwritten.
    std::function<void(bool)> onWindowOpened = [debugGui, next = std::move(host.onWindowOpened)](bool opened) {
        debugGui->setTakesAllMouseEvents(opened);
        if (next) next(opened);
    };
    host.onWindowOpened = std::move(onWindowOpened);
    // std::function needs a copyable callable and the panel is not copyable, so the lambda shares
    // it. The registered lambda then keeps the panel, and the returned menu pointer, alive.
    auto panel = std::make_shared<DeveloperMenuPanel>(std::move(host), std::move(quit));
    panel->menu().enable();
    debugGui->addPanel("Developer menu", [panel] { panel->draw(); });
    return &panel->menu();
}

}  // namespace bw::debug_gui
