#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// The weekend tournament's rewards by place: places 1, 2 and 3 and 4 to 10 each have their own gift and chest,
// places from 11 on an empty gift, places 0 and below none.
namespace WeekendTournamentRewards {

// The last place with a gift of its own.
constexpr std::int32_t kLastRewardedPlace = 10;

std::optional<BonusGift> getGiftByPlace(std::int32_t place);
// The chest's icon name in the weekend tournament's icons; none for places 0 and below.
std::optional<std::string_view> getChestIconByPlace(std::int32_t place);
// True when the gift is the gift of some place.
bool isRewardOfSomePlace(const BonusGift& gift);

}  // namespace WeekendTournamentRewards

}  // namespace bw
