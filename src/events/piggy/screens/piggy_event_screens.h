#pragma once

namespace bw {

// What the piggy-bank event shows through the board scene's seam: its button over the board, with the
// templates of the crystal pieces that fly to it.
namespace PiggyEventScreens {

// Registers the templates in the running engine, if any, and installs the board scene's maker of the button.
void install();

}  // namespace PiggyEventScreens

}  // namespace bw
