/*
 * Checks wheel spins and coins-for-video rewards against the player's record and the server's
 * clock. The public check picks the rule by the action's dynamic type; an empty result means
 * accepted, or an action of another kind, and a text is the reason for the refusal. An accepted
 * action leaves with its state replaced by one computed here, while a refused one keeps the state
 * it came with. The prize set is filled once in the constructor and only read afterwards.
 */
#include "gameserver/wheel_grants.h"

#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

namespace bw::gameserver {

namespace {

// The record's day offset; before the player's first spin that claims one, the claimed one (the device zone's),
// which the spin then fixes. A spin claiming none counts on the UTC day and fixes none (a parcel of before).
std::variant<std::optional<std::int32_t>, std::string> dayOffsetOf(const PlayerDailyBonus& stored,
                                                                   const PlayerDailyBonus& claimed) {
    if (stored.dayOffsetMinutes) return stored.dayOffsetMinutes;
    // Checked only for a claim that is about to be fixed, as a stored offset has already returned
    // above. An offset of exactly the bound passes.
    if (claimed.dayOffsetMinutes && std::abs(*claimed.dayOffsetMinutes) > PlayerDailyBonus::kMostDayOffsetMinutes)
        return fmt::format("a wheel day offset of {} minutes, wider than any zone's", *claimed.dayOffsetMinutes);
    return claimed.dayOffsetMinutes;
}

// Builds the new state from the record; the claimed state contributes at most its day offset.
GrantRefusal spinRefusal(DailyBonusRewardAction& spin, const Player& player, std::int64_t now) {
    const PlayerDailyBonus stored = readDailyBonus(player);
    const auto offset = dayOffsetOf(stored, spin.state);
    if (const auto* refused = std::get_if<std::string>(&offset)) return *refused;
    PlayerDailyBonus day;
    day.dayOffsetMinutes = std::get<std::optional<std::int32_t>>(offset);
    const std::int32_t minutes = day.dayOffsetMinutes.value_or(0);
    // Without a stored time there is no day to compare, so a player's first spin starts a new one.
    // Both times use the same offset, or they could land on different days by the offset alone.
    const bool sameDay = stored.lastDailyBonus.isTimeSet() &&
                         wheelDayOf(stored.lastDailyBonus.asBackendTime(), minutes) == wheelDayOf(now, minutes);
    // Later spins of a day keep the time of its first: after spins at 9:00 and 12:00 the state
    // holds 9:00 and a count of 2. The first spin of another day sets the count back to 1.
    day.lastDailyBonus = sameDay ? stored.lastDailyBonus : BackendTime::createFromBackendTime(now);
    day.spins = sameDay ? stored.spins + 1 : 1;
    // The count already includes this spin, so the last allowed one passes and the next is
    // refused.
    if (day.spins > DailyBonusManager::MaxDailyBonusSpins)
        return fmt::format("the day's {} wheel spins are used up", DailyBonusManager::MaxDailyBonusSpins);
    spin.state = day;
    return std::nullopt;
}

GrantRefusal videoRefusal(DailyRewardedVideoAction& video, const Player& player, std::int64_t now) {
    // Gifts are compared by their JSON text; an empty gift is one that serialises like a
    // default-constructed one.
    if (video.gift.toJSON().ToString() != BonusGift().toJSON().ToString()) return "a video reward with a gift";
    const BackendTime last = readDailyRewardedVideo(player).lastRewardedVideoWatch;
    // A video exactly one interval after the last passes, and so does the first ever.
    if (last.isTimeSet() && now < last.asBackendTime() + DailyRewardedVideoRules::kInterval)
        return "a video reward before its interval has passed";
    video.state.lastRewardedVideoWatch = BackendTime::createFromBackendTime(now);
    return std::nullopt;
}

}  // namespace

WheelGrants::WheelGrants() {
    for (const std::int32_t multiplier : {1, kCrystalSpinMultiplier}) {
        // The upper bound is itself a sector, hence the inclusive comparison. Sectors that yield
        // no gift are skipped, and equal gifts collapse into one text.
        for (std::int32_t sector = 0; sector <= DailyBonusManager::JackPotPrizeIndexAndMaxGiftIndex; ++sector) {
            if (const auto prize = dailyBonusSectorGift(sector, multiplier))
                prizes_.insert(prize->gift.toJSON().ToString());
        }
    }
}

GrantRefusal WheelGrants::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    if (auto* spin = dynamic_cast<DailyBonusRewardAction*>(&action)) {
        if (!prizes_.contains(spin->gift.toJSON().ToString())) return "a wheel prize the wheel does not hold";
        return spinRefusal(*spin, player, context.now);
    }
    if (auto* video = dynamic_cast<DailyRewardedVideoAction*>(&action))
        return videoRefusal(*video, player, context.now);
    return std::nullopt;
}

}  // namespace bw::gameserver
