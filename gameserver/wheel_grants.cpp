#include "gameserver/wheel_grants.h"

#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"

#include <fmt/format.h>

namespace bw::gameserver {

namespace {

GrantRefusal spinRefusal(DailyBonusRewardAction& spin, const Player& player, std::int64_t now) {
    const PlayerDailyBonus stored = readDailyBonus(player);
    const bool sameDay =
        stored.lastDailyBonus.isTimeSet() && stored.lastDailyBonus.asBackendTime() / kServerDayMs == now / kServerDayMs;
    PlayerDailyBonus day;
    day.lastDailyBonus = sameDay ? stored.lastDailyBonus : BackendTime::createFromBackendTime(now);
    day.spins = sameDay ? stored.spins + 1 : 1;
    if (day.spins > DailyBonusManager::MaxDailyBonusSpins)
        return fmt::format("the day's {} wheel spins are used up", DailyBonusManager::MaxDailyBonusSpins);
    spin.state = day;
    return std::nullopt;
}

GrantRefusal videoRefusal(DailyRewardedVideoAction& video, const Player& player, std::int64_t now) {
    if (video.gift.toJSON().ToString() != BonusGift().toJSON().ToString()) return "a video reward with a gift";
    const BackendTime last = readDailyRewardedVideo(player).lastRewardedVideoWatch;
    if (last.isTimeSet() && now < last.asBackendTime() + DailyRewardedVideoRules::kInterval)
        return "a video reward before its interval has passed";
    video.state.lastRewardedVideoWatch = BackendTime::createFromBackendTime(now);
    return std::nullopt;
}

}  // namespace

WheelGrants::WheelGrants() {
    for (const std::int32_t multiplier : {1, kCrystalSpinMultiplier}) {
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
