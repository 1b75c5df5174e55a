/*
 * Keeps the daily-deal state as JSON in the merge part and carries changes there in a pending
 * action. The action writes its state as parameters and can be rebuilt from them by fromParams().
 * Its replay sets a new record part, which readDailyDeals() reads back.
 */
#include "game/economy/offers/player_daily_deals.h"

#include <exception>

#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/merge_player.h"

namespace bw {

void PlayerDailyDeals::fromJSON(const JSONObject& obj) {
    savedTimeForDailyDeal = BackendTimeExtensions::getTime(obj, "savedTimeForDailyDeal");
    currentDailyDealsDay = obj.getInt("currentDailyDealsDay");
    totalSpendsForToday = obj.getInt("totalSpendsForToday");
    offerBought = obj.getBool("offerBought");
}

JSONObject PlayerDailyDeals::toJSON() const {
    JSONObject obj;
    BackendTimeExtensions::set(obj, "savedTimeForDailyDeal", savedTimeForDailyDeal);
    obj.set("currentDailyDealsDay", currentDailyDealsDay);
    obj.set("totalSpendsForToday", totalSpendsForToday);
    obj.set("offerBought", offerBought);
    return obj;
}

PlayerDailyDeals readDailyDeals(const MergePlayer& mergePlayer) {
    try {
        // A failed read ends here, so callers get day 0 and nothing bought instead of an
        // exception; the stored part stays as it is.
        return readRecordPart<PlayerDailyDeals>(mergePlayer.dailyDeals);
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[DailyDeals] the stored daily deals do not read (") + failure.what() +
                           "); a default record is used");
        return {};
    }
}

std::shared_ptr<UpdateDailyDealsAction> UpdateDailyDealsAction::fromParams(const JSONObject& params) {
    // An absent object is read as an empty one, so the action then holds default values.
    return std::make_shared<UpdateDailyDealsAction>(
        JSONObject::read<PlayerDailyDeals>(params.getObject("dailyDeals").value_or(JSONObject())));
}

JSONObject UpdateDailyDealsAction::getActionParams() const {
    JSONObject params;
    params.set("dailyDeals", dailyDeals.toJSON());
    return params;
}

void UpdateDailyDealsAction::updatePlayer(MergePlayer& mergePlayer) {
    // The part is replaced whole; nothing of the former state is merged in.
    mergePlayer.dailyDeals = newRecordPart(dailyDeals.toJSON());
}

}  // namespace bw
