#pragma once

#include <cstdint>

namespace bw::gameserver {

// The most one grant of the game gives, by what it gives, from the game's own tables: the item catalogue's
// consumables and sell prices, the board tasks' prizes, the wheel's sectors, the videos' prizes and the battle
// pass's free rewards.
struct GrantLimits {
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    // Collected from the board.
    std::int32_t energy = 0;
    // Of one booster.
    std::int32_t boosters = 0;
    // Milliseconds of unlimited energy.
    std::int64_t unlimitedEnergy = 0;

    static GrantLimits ofGame();
};

}  // namespace bw::gameserver
