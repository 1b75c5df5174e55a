#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "game/economy/wallet/bonus_gift.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// The wheel's day ("dailyBonus" of the ongoing events): the first spin of the counted day and the spins made
// on it. A missing part reads as time 0 and no spins.
class PlayerDailyBonus : public JSONSupport {
public:
    // The widest offset of a time zone from UTC.
    static constexpr std::int32_t kMostDayOffsetMinutes = 14 * 60;

    BackendTime lastDailyBonus;
    std::int32_t spins = 0;
    // The wheel's days are calendar days at this offset from UTC (minutes, east positive): the device's at the
    // player's first spin, which the game server then keeps, so that a changed zone buys no extra day. Absent
    // until that spin (and in records of before).
    std::optional<std::int32_t> dayOffsetMinutes;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// "economics.daily-bonus.get-reward" {"gift", "state", "boardContents"?, "giftVersion": 1}: applies the gift,
// its board items as the carried contents at the front of their boards' pending content, then puts the carried
// day in place of the record's.
class DailyBonusRewardAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.daily-bonus.get-reward";
    static constexpr std::string_view kApiVersion = "1.0";

    DailyBonusRewardAction(BonusGift gift, PlayerDailyBonus state, JSONObject boardContents = {})
        : gift(std::move(gift)), state(std::move(state)), boardContents(std::move(boardContents)) {}
    static std::shared_ptr<DailyBonusRewardAction> fromParams(const JSONObject& params);

    BonusGift gift;
    PlayerDailyBonus state;
    // {tableId: [content...]}, made by the spinning client's boards.
    JSONObject boardContents;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// A copy of the record's day; a missing one reads as new, an unreadable one too (logged).
PlayerDailyBonus readDailyBonus(const Player& player);

// The number of the wheel's day that holds the server time, for days at the offset from UTC.
std::int64_t wheelDayOf(std::int64_t serverMs, std::int32_t dayOffsetMinutes);

}  // namespace bw
