#pragma once

#include <string>

namespace bw::debug_gui {

// The system clipboard's text; empty when it holds none or there is no window system.
std::string clipboardText();
void setClipboardText(const std::string& text);

}  // namespace bw::debug_gui
