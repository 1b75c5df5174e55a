#include "shell/popups/how_to_play_window.h"

namespace bw {

HowToPlayWindow::Opener& HowToPlayWindow::opener() {
    // current() slot: filled by the composition root.
    static Opener open;
    return open;
}

void HowToPlayWindow::open(HowToPlayLayout layout, CallbackVoid onClose) {
    if (const Opener& open = opener()) {
        open(layout, std::move(onClose));
    } else if (onClose) {
        onClose();
    }
}

}  // namespace bw
