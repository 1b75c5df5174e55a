#pragma once

#include <string>

namespace bw::debug_gui {

// Draws a line of the developer overlays over the game but under the debug windows (an open menu covers it): at the
// safe area's left, `row` lines from the top, in lines and letters 2% of the screen's height high, dark blue.
void drawOverlayLine(const std::string& text, int row);

}  // namespace bw::debug_gui
