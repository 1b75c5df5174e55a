#pragma once

#include "platform/debug_gui/game_test_menu.h"

namespace bw::debug_gui {

// Shows the developer menu over the game on the current debug GUI: the "Test" button in the top-right corner
// opens the menu's window on the right-hand column of the screen. Nothing happens without a debug GUI; the
// menu lives as long as the GUI. Answers the menu, or none.
GameTestMenu* showDeveloperMenu(GameTestMenuHost host, std::function<void()> quit);

}  // namespace bw::debug_gui
