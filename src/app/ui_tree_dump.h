#pragma once

#include <filesystem>
#include <string>

namespace bw::app {

// One JSON line per active object with a widget, under every UI root: its object path, widget class, rectangle
// in the 1080 x 1920 design space (origin top left, y down), label text, enabled and touchable flags.
std::string uiTreeLines();
// False (logged) when the file cannot be written.
bool writeUiTree(const std::filesystem::path& file);

}  // namespace bw::app
