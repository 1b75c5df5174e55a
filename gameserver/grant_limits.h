#pragma once

#include <cstdint>

namespace bw::gameserver {

// The most one grant of the game gives, by what it gives, from the game's own tables: the item catalogue's
// consumables and sell prices, the board tasks' prizes, the wheel's sectors, the videos' prizes and the battle
// pass's free rewards and the travel event's extension; and how many free grants and how much experience a day
// of play can give.
struct GrantLimits {
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    // Collected from the board.
    std::int32_t energy = 0;
    // Of one booster.
    std::int32_t boosters = 0;
    // Milliseconds of unlimited energy.
    std::int64_t unlimitedEnergy = 0;
    // The most experience a day of play brings to the board: every board task's experience prizes, the travel
    // event's board and a day's deliveries' experience items, each at the most merging it up the experience chain
    // makes of it.
    std::int64_t boardExperiencePerDay = 0;
    // Every board item comes of a generator's tap, which costs one energy: a day's taps without paying are the
    // capacity and a day's refills; the wheel's spins and the videos come on top.
    std::int64_t grantsPerDay = 0;

    // What a day's free grants of one kind give at most, each at most the largest.
    std::int64_t dailyBudget(std::int64_t largestGrant) const { return grantsPerDay * largestGrant; }

    static GrantLimits ofGame();
};

}  // namespace bw::gameserver
