#pragma once

#include "platform/debug_gui/device_gui_creator.h"
#include "platform/debug_gui/game_test_menu.h"

struct ImGuiWindow;

namespace bw::debug_gui {

// The menu with its ImGui controls and value store; draw() builds its windows in the current ImGui frame.
class DeveloperMenuPanel {
public:
    DeveloperMenuPanel(GameTestMenuHost host, std::function<void()> quit);
    DeveloperMenuPanel(const DeveloperMenuPanel&) = delete;
    DeveloperMenuPanel& operator=(const DeveloperMenuPanel&) = delete;

    GameTestMenu& menu() { return menu_; }
    void draw();

private:
    void closeToScrollView();

    DeviceGuiCreator gui_;
    DeviceAppManager manager_;
    GameTestMenu menu_;
    int mainWindowId_;
    ImGuiWindow* scrollWindow_ = nullptr;
};

// Shows the developer menu over the game on the current debug GUI: the "Test" button in the top-right corner
// opens the menu's window on the right-hand column of the screen. Nothing happens without a debug GUI; the
// menu lives as long as the GUI. Answers the menu, or none.
GameTestMenu* showDeveloperMenu(GameTestMenuHost host, std::function<void()> quit);

}  // namespace bw::debug_gui
