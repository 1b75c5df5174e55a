/*
 * Stores the wheel's day as JSON inside the record's ongoing events and carries it, with the
 * prize, in the reward action. The action's parameters survive a round trip through
 * getActionParams() and fromParams(), and updatePlayer() replaces the stored day with the carried
 * one. readDailyBonus() is the way back from the record to a typed day.
 */
#include "game/economy/daily_bonus/player_daily_bonus.h"

#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

constexpr std::string_view kPartKey = "dailyBonus";
constexpr std::string_view kTimeKey = "lastDailyBonus";
constexpr std::string_view kSpinsKey = "spins";
constexpr std::string_view kDayOffsetKey = "dayOffsetMinutes";
constexpr std::string_view kBoardContentsKey = "boardContents";

}  // namespace

void PlayerDailyBonus::fromJSON(const JSONObject& obj) {
    lastDailyBonus = BackendTimeExtensions::getTime(obj, kTimeKey);
    spins = obj.getInt(kSpinsKey);
    // Absent must stay distinct from 0, which is a real offset (UTC); the manager falls back to
    // the device's zone only when it is absent.
    dayOffsetMinutes = obj.hasKey(kDayOffsetKey) ? std::optional(obj.getInt(kDayOffsetKey)) : std::nullopt;
}

JSONObject PlayerDailyBonus::toJSON() const {
    JSONObject obj;
    BackendTimeExtensions::set(obj, kTimeKey, lastDailyBonus);
    obj.set(kSpinsKey, spins);
    if (dayOffsetMinutes) obj.set(kDayOffsetKey, *dayOffsetMinutes);
    return obj;
}

std::shared_ptr<DailyBonusRewardAction> DailyBonusRewardAction::fromParams(const JSONObject& params) {
    return std::make_shared<DailyBonusRewardAction>(
        JSONObject::read<BonusGift>(params.getObject("gift").value_or(JSONObject())),
        JSONObject::read<PlayerDailyBonus>(params.getObject("state").value_or(JSONObject())),
        params.getObject(kBoardContentsKey).value_or(JSONObject()));
}

JSONObject DailyBonusRewardAction::getActionParams() const {
    JSONObject params;
    params.set("gift", gift.toJSON());
    params.set("state", state.toJSON());
    // Empty contents are left out, and fromParams() reads the missing key back as an empty object.
    if (!boardContents.Keys().empty()) params.set(kBoardContentsKey, boardContents);
    params.set("giftVersion", 1);
    return params;
}

void DailyBonusRewardAction::updatePlayer(Player& player) {
    PurchaseBoardContents::current().apply(player, gift, boardContents, id, actionTime);
    // Edits a deep copy and swaps in a new part, so the other ongoing events are kept and holders
    // of the old part see no change.
    JSONObject events = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    events.set(kPartKey, state.toJSON());
    player.ongoingEvents = newRecordPart(std::move(events));
}

PlayerDailyBonus readDailyBonus(const Player& player) {
    if (!player.ongoingEvents) return {};
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kPartKey);
    if (!stored) return {};
    try {
        return JSONObject::read<PlayerDailyBonus>(deepCopy(*stored));
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[DailyBonus] the stored wheel day does not read (") + failure.what() +
                           "); the day counts no spins");
        return {};
    }
}

std::int64_t wheelDayOf(std::int64_t serverMs, std::int32_t dayOffsetMinutes) {
    constexpr std::int64_t kDayMs = 86'400'000;
    const std::int64_t local = serverMs + std::int64_t{dayOffsetMinutes} * 60'000;
    // Division truncates toward zero, so a negative remainder takes one more day off: time 0 at
    // offset -60 is day -1, not 0. At offset 120, 23:00 UTC of day 0 falls on day 1.
    return local / kDayMs - (local % kDayMs < 0 ? 1 : 0);
}

}  // namespace bw
