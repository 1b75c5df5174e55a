/*
 * Counts the requests to leave the foreground and minimises the focused window when there is one.
 */
#include "platform/device_ui/is_package_installed.h"

#include "platform/engine/log.h"

#include <SDL.h>

namespace bw::devices {

namespace {
std::int32_t& movedToBackground() {
    static std::int32_t count = 0;  // Instance storage of the stand-in.
    return count;
}
}  // namespace

void IsPackageInstalled::moveGameToBackground() {
    // Counted before the window is looked up, so a headless request counts as well.
    ++movedToBackground();
    // SDL is asked for the focus only once its video subsystem is up; otherwise the window stays
    // null.
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    engine::Log::log(window ? "[Device] Moving the game to the background"
                            : "[Device] Moving the game to the background: no window to minimise");
    if (window) SDL_MinimizeWindow(window);
}

std::int32_t IsPackageInstalled::movedToBackgroundCount() {
    return movedToBackground();
}

}  // namespace bw::devices
