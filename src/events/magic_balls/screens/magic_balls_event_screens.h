#pragma once

namespace bw {

// What the league shows through the town's seams: its icon in every build (hidden while the event is not active
// for the player), and with its switch on the explanation's and the end's routes on each town.
namespace MagicBallsEventScreens {

void install();

}  // namespace MagicBallsEventScreens

}  // namespace bw
