#pragma once

#include <functional>

#include "core/callbacks/callback_types.h"

namespace bw {

// The layouts of the how-to-play window: the game's own and those of the events that open it.
enum class HowToPlayLayout { Normal = 0, TravelWorldParis = 1, WeekendTournament = 2 };

// The how-to-play window as the layers below the settings open it; the composition root installs the opener.
struct HowToPlayWindow {
    using Opener = std::function<void(HowToPlayLayout layout, CallbackVoid onClose)>;

    // A current() slot.
    static Opener& opener();
    // Opens the window over the active scene; without an opener, or when it cannot open, onClose runs at once.
    static void open(HowToPlayLayout layout, CallbackVoid onClose);
};

}  // namespace bw
