#pragma once

namespace bw {

// Installs the game's price list and store for the timed offers and the daily deals, and the sale services over the
// level, energy, tasks and player record; also the daily deal's booster rows and the town launch's sales step.
class SaleServicesBridge {
public:
    static void install();
};

}  // namespace bw
