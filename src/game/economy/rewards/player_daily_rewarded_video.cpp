/*
 * Credits the gift for a rewarded video and stores the time of the watch in one pending action.
 * Its parameters hold both gift and state, so fromParams() can rebuild it. The replay applies the
 * gift, then writes the state under its own key of the player's ongoing events, where
 * readDailyRewardedVideo() finds it.
 */
#include "game/economy/rewards/player_daily_rewarded_video.h"

#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

constexpr std::string_view kPartKey = "dailyRewardedVideo";
constexpr std::string_view kWatchKey = "lastRewardedVideoWatch";

}  // namespace

void PlayerDailyRewardedVideo::fromJSON(const JSONObject& obj) {
    lastRewardedVideoWatch = BackendTimeExtensions::getTime(obj, kWatchKey);
}

JSONObject PlayerDailyRewardedVideo::toJSON() const {
    JSONObject obj;
    BackendTimeExtensions::set(obj, kWatchKey, lastRewardedVideoWatch);
    return obj;
}

std::shared_ptr<DailyRewardedVideoAction> DailyRewardedVideoAction::fromParams(const JSONObject& params) {
    return std::make_shared<DailyRewardedVideoAction>(
        JSONObject::read<BonusGift>(params.getObject("gift").value_or(JSONObject())),
        JSONObject::read<PlayerDailyRewardedVideo>(params.getObject("state").value_or(JSONObject())));
}

JSONObject DailyRewardedVideoAction::getActionParams() const {
    JSONObject params;
    params.set("gift", gift.toJSON());
    params.set("state", state.toJSON());
    params.set("giftVersion", 1);
    return params;
}

void DailyRewardedVideoAction::updatePlayer(Player& player) {
    TransactionBenefitProcessor::Instance().applyBenefit(id, player, gift, actionTime);
    // The ongoing events are one JSON object with a key for the video, so the other keys are
    // carried over and only this one is replaced. The deep copy leaves the existing part unchanged
    // while the new one is built.
    JSONObject events = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    events.set(kPartKey, state.toJSON());
    player.ongoingEvents = newRecordPart(std::move(events));
}

PlayerDailyRewardedVideo readDailyRewardedVideo(const Player& player) {
    // Missing events or a missing key mean never watched and are not logged; only a stored state
    // that fails to read is.
    if (!player.ongoingEvents) return {};
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kPartKey);
    if (!stored) return {};
    try {
        return JSONObject::read<PlayerDailyRewardedVideo>(deepCopy(*stored));
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[DailyRewardedVideo] the stored video state does not read (") + failure.what() +
                           "); the video counts as never watched");
        return {};
    }
}

}  // namespace bw
