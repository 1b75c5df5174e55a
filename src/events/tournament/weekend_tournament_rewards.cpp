/*
 * Looks up the weekend reward of a place in a small table and builds the gift or names the chest
 * from the row found. The public lookups turn away places of 0 and below before they search, and
 * treat a place beyond the table as an empty gift with the default chest. The claim check rebuilds
 * the same gifts, so table changes also change which claims match.
 */
#include "events/tournament/weekend_tournament_rewards.h"

#include <array>

#include "game/economy/wallet/boosters_balance_reader.h"

namespace bw {

namespace {

struct RewardRow {
    std::int32_t lastPlace;
    std::int32_t energy;
    std::int32_t crystals;
    std::int32_t boosters;
    std::string_view chest;
};

// The rows by their last place; a place past the last row gets the empty gift.
constexpr std::array<RewardRow, 4> kRows{{
    {1, 300, 100, 5, "chest-level-4"},
    {2, 200, 50, 3, "chest-level-3"},
    {3, 100, 25, 2, "chest-level-2"},
    {WeekendTournamentRewards::kLastRewardedPlace, 50, 0, 1, "chest-level-1"},
}};
constexpr std::string_view kEmptyGiftChest = "default-reward";

// Returns the first row whose last place is not below the given one, so the rows must stay in
// ascending order. Place 7 passes 1, 2 and 3 and stops at 10; place 11 finds nothing. Place 0
// would match the first row, so callers must exclude it.
const RewardRow* rowOf(std::int32_t place) {
    for (const RewardRow& row : kRows)
        if (place <= row.lastPlace) return &row;
    return nullptr;
}

BonusGift giftOf(const RewardRow& row) {
    BonusGift gift;
    gift.energy = row.energy;
    gift.crystals = row.crystals;
    // One number sets both boosters: first place gets 5 of each, 10 in all.
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, row.boosters);
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Supercharger, row.boosters);
    return gift;
}

}  // namespace

std::optional<BonusGift> WeekendTournamentRewards::getGiftByPlace(std::int32_t place) {
    if (place <= 0) return std::nullopt;
    const RewardRow* row = rowOf(place);
    return row ? giftOf(*row) : BonusGift();
}

std::optional<std::string_view> WeekendTournamentRewards::getChestIconByPlace(std::int32_t place) {
    if (place <= 0) return std::nullopt;
    const RewardRow* row = rowOf(place);
    return row ? row->chest : kEmptyGiftChest;
}

bool WeekendTournamentRewards::isRewardOfSomePlace(const BonusGift& gift) {
    // Gifts are compared by their JSON text, so each field that toJSON writes has to match.
    const std::string claimed = gift.toJSON().ToString();
    // The empty gift counts as a reward because places from 11 on receive it.
    if (claimed == BonusGift().toJSON().ToString()) return true;
    for (const RewardRow& row : kRows)
        if (giftOf(row).toJSON().ToString() == claimed) return true;
    return false;
}

}  // namespace bw
