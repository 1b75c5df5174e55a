#pragma once

namespace bw {

// Fills the purchases' board-item slots: the running boards' controllers make the contents, the stored board
// takes them at the front of its pending content. Where no controller runs (the game server) no contents are
// made, but carried ones are still placed.
void installPurchaseBoardItems();

}  // namespace bw
