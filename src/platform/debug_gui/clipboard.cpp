/*
 * Moves text between SDL's clipboard and std::string, and logs a warning when SDL refuses a text.
 */
#include "platform/debug_gui/clipboard.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace bw::debug_gui {

std::string clipboardText() {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string copy(text);
    // SDL hands over its buffer, so it is freed once copied.
    SDL_free(text);
    return copy;
}

void setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::warning(std::string("GameTest: the clipboard took no text: ") + SDL_GetError());
}

}  // namespace bw::debug_gui
