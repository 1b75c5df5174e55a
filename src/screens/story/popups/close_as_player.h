#pragma once

#include "shell/popups/pop_up.h"

namespace bw {

// Closes the pop-up as the player's close button does (close signal, then hide), unless it is hiding already.
inline void closeAsPlayer(PopUp& popUp) {
    if (popUp.hideStarted()) return;
    popUp.signalOnClose().invoke();
    popUp.hide();
}

}  // namespace bw
