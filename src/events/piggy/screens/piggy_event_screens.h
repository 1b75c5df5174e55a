#pragma once

namespace bw {

// What the piggy-bank event puts into the layers below: its bank behind the board's piggy crystals, its button
// over the board, its table event on the main board, its sticker in the town and its payout's confirmation.
namespace PiggyEventScreens {

void install();

}  // namespace PiggyEventScreens

}  // namespace bw
