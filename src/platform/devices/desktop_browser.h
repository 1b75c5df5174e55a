#pragma once

#include <string>

namespace bw::devices {

// Hands the address to the desktop's opener ("xdg-open") as one argument of its own, without a shell, and leaves
// it running; a failure to start it is logged.
void openInDesktopBrowser(const std::string& url);

}  // namespace bw::devices
