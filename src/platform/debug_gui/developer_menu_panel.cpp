#include "platform/debug_gui/developer_menu_panel.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <utility>

#include "platform/debug_gui/debug_gui.h"
#include "platform/debug_gui/device_gui_creator.h"

namespace bw::debug_gui {

namespace {

constexpr const char* kScrollId = "GameTestScroll";
constexpr float kImGuiFontSize = 13.0f;

struct DeveloperMenu {
    DeveloperMenu(GameTestMenuHost host, std::function<void()> quit)
        : manager(std::move(quit)),
          menu(gui, manager, std::move(host)),
          mainWindowId(GuiWindowIdProvider::getUniqueId()) {}

    DeviceGuiCreator gui;
    DeviceAppManager manager;
    GameTestMenu menu;
    int mainWindowId;
    ImGuiWindow* scrollWindow = nullptr;
};

void logRecovery(void*, const char*, ...) {}

// Ends every window a failed widget left open down to the menu's scroll view, then its open groups and ids.
void closeToScrollView(const DeveloperMenu& developerMenu) {
    ImGuiContext& context = *ImGui::GetCurrentContext();
    while (context.CurrentWindow && context.CurrentWindow != developerMenu.scrollWindow &&
           context.CurrentWindowStack.Size > 1) {
        if (context.CurrentWindow->Flags & ImGuiWindowFlags_ChildWindow) {
            ImGui::EndChild();
        } else {
            ImGui::End();
        }
    }
    ImGui::ErrorCheckEndWindowRecover(logRecovery);
}

void drawMenu(DeveloperMenu& developerMenu) {
    GameTestMenu& menu = developerMenu.menu;
    menu.update(true);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float base = DeviceGuiCreator::baseSize();
    const float scale = DeviceGuiCreator::textSize() / kImGuiFontSize;
    const ImGuiWindowFlags fixed = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    if (menu.isLauncherShown() && !menu.isWindowOpened()) {
        const ImVec2 size(base * 8.0f, base * 3.0f);
        ImGui::SetNextWindowPos(ImVec2(display.x - size.x, 0.0f), ImGuiCond_Always);
        ImGui::Begin(
            "##GameTestLauncher", nullptr,
            fixed | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::SetWindowFontScale(scale);
        if (ImGui::Button(GameTestMenu::FEATURE_NAME, size)) menu.pressLauncher();
        ImGui::End();
    }
    if (!menu.isWindowOpened()) return;
    const float width = DeviceGuiCreator::widgetsWidth();
    ImGui::SetNextWindowPos(ImVec2(display.x - width, 0.0f), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(width, display.y), ImGuiCond_Always);
    const std::string title =
        std::string(GameTestMenu::FEATURE_NAME) + "##" + std::to_string(developerMenu.mainWindowId);
    if (ImGui::Begin(title.c_str(), nullptr, fixed)) {
        ImGui::SetWindowFontScale(scale);
        menu.drawWindowHeader();
        ImGui::BeginChild(kScrollId);
        developerMenu.scrollWindow = ImGui::GetCurrentWindow();
        ImGui::SetWindowFontScale(scale);
        menu.drawActiveWidgets();
        ImGui::Dummy(ImVec2(0.0f, base * 0.5f));
        ImGui::EndChild();
    }
    ImGui::End();
    developerMenu.gui.onDrawEnd();
}

}  // namespace

GameTestMenu* showDeveloperMenu(GameTestMenuHost host, std::function<void()> quit) {
    DebugGui* debugGui = DebugGui::tryCurrent();
    if (!debugGui) return nullptr;
    std::function<void(bool)> onWindowOpened = [debugGui, next = std::move(host.onWindowOpened)](bool opened) {
        debugGui->setTakesAllMouseEvents(opened);
        if (next) next(opened);
    };
    host.onWindowOpened = std::move(onWindowOpened);
    auto developerMenu = std::make_shared<DeveloperMenu>(std::move(host), std::move(quit));
    DeveloperMenu* raw = developerMenu.get();
    // Set after construction: the recovery needs the menu's scroll view.
    developerMenu->menu.setFailureRecovery([raw] { closeToScrollView(*raw); });
    developerMenu->menu.enable();
    debugGui->addPanel("Developer menu", [developerMenu] { drawMenu(*developerMenu); });
    return &developerMenu->menu;
}

}  // namespace bw::debug_gui
