/*
 * Logs the request, then minimises the window SDL reports as focused; video that was not
 * initialised is treated like a missing focus.
 */
#include "platform/device_ui/window_minimise.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace bw::devices {

void minimiseFocusedWindow() {
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    engine::Log::log(window ? "[Device] Moving the game to the background"
                            : "[Device] Moving the game to the background: no window to minimise");
    if (window) SDL_MinimizeWindow(window);
}

}  // namespace bw::devices
