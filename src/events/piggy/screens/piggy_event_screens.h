#pragma once

namespace bw {

// What the piggy-bank event shows through the board scene's seam: its button over the board.
namespace PiggyEventScreens {

// Installs the board scene's maker of the button.
void install();

}  // namespace PiggyEventScreens

}  // namespace bw
