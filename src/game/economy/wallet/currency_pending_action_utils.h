#pragma once

#include <cstdint>

namespace bw {

class Player;

// The replays of coin changes: plain addition, and subtraction that never leaves less than 0.
struct CoinsPendingActionUtils {
    static void addCoins(Player& player, std::int32_t amount);
    static void subtractCoins(Player& player, std::int32_t amount);
};

// The same for crystals.
struct CrystalsPendingActionsUtils {
    static void addCrystals(Player& player, std::int32_t amount);
    static void subtractCrystals(Player& player, std::int32_t amount);
};

}  // namespace bw
