#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "core/runtime/manager.h"
#include "game/board/analytics/accumulated_user_info.h"
#include "game/board/model/merge_item.h"
#include "game/board/tables/merge_monetization_status.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/story/dialogs/ser_dialog.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "record/player/player_short.h"
#include "screens/story/decor/choose_decor_route.h"
#include "services/analytics/statistics2.h"
#include "services/analytics/statistics_parameters.h"

namespace bw {

// The game's analytics counters and events. So far it keeps the accumulated counters in memory from its
// start-up on and sends no event.
class AnalyticsManager : public AsyncManager<AnalyticsManager> {
public:
    engine::Routine init() override {
        userInfo_.emplace();
        co_return;
    }

    // None before the start-up.
    std::optional<AccumulatedUserInfo>& userInfo() { return userInfo_; }
    bool isInitialized() const { return userInfo_.has_value(); }

    // Replaces the accumulated counters with an empty record.
    void reset() {
        if (userInfo_) userInfo_.emplace();
    }
    void logSocialLogIn() {}
    // No analytics provider is linked yet: an event is written to the log.
    static void logEvent(const std::string& name, const JSONObject& params) {
        engine::Log::log("[Analytics] " + name + " " + params.ToString());
    }
    // "Open Scene" with the scene's name.
    void logOpenScene(const std::string& name) {
        JSONObject params;
        params.set("scene", name);
        logEvent("Open Scene", params);
    }
    // The social prompts' and screens' events.
    enum class RateType { Rate_Promt_Opened = 0, Rate_Clicked = 1, Native_Rate_Opened = 2 };
    enum class InviteReferrer { Right_Panel_Messages = 0, Lives_Popup = 1, Invite_Friends_Popup = 2, FriendsPopUp = 3 };
    enum class InviteType { Invite_Promt_Opened = 0, Invite_Clicked = 1 };
    // "Rate Game Action" {"rateType"}.
    static void logRateGameAction(RateType type);
    // "Invite Friends Action" {"referrer", "inviteType"}.
    static void logInviteFriendsAction(InviteReferrer referrer, InviteType type);
    // "social_invite" {"social_location_invited": placement, "social_service_used": "native"}.
    static void logSocialInvite(const std::string& placement);
    // "change_name" {"character_name", "character_type": "player", "dog" or "other"}.
    static void logNameChange(std::string_view characterType, const std::string& newName);
    // "friend_random" or "friend_visit" with the friend's id, display name and the number of friends.
    static void logFriendVisit(const PlayerShort& other, bool isRandom, std::size_t friendTotal);
    // Counts one more merge.
    void logMergeItem(const MergeItem& /*item*/, const std::optional<InGameEventInfo>& /*currentEvent*/) {
        if (userInfo_) ++userInfo_->mergedItems;
    }
    // Counts one more produced item.
    void logProduceItem(const MergeItem& /*item*/) {
        if (userInfo_) ++userInfo_->producedItems;
    }

    // Counts one more opening of the item info pop-up; the count is not saved on its own.
    void logOpenItemInfo(const MergeItem& /*item*/, const std::optional<InGameEventInfo>& /*currentEvent*/) {
        if (userInfo_) ++userInfo_->infoButtonClicks;
    }

    // The item info panel's sale, undone sale and crystals speed-up, and the bubble's actions. No analytics
    // provider is linked yet: each event is written to the log.
    void logMergeItemSell(const MergeItem& item, std::int32_t coins, const std::optional<InGameEventInfo>&) {
        logItemEvent("Merge Item Sell", item, "coins", coins);
    }
    void logMergeItemUndoSell(const MergeItem& item, std::int32_t coins, const std::optional<InGameEventInfo>&) {
        logItemEvent("Merge Item Undo Sell", item, "coins", coins);
    }
    void logMergeItemSpeedUp(const MergeItem& item, std::int32_t crystals, const std::optional<InGameEventInfo>&) {
        logItemEvent("Merge Item Speed Up", item, "crystals", crystals);
    }
    void logBubbleAction(const std::string& action, const MergeItem* item, bool allowVideo) {
        JSONObject params;
        params.set("action", action);
        params.set("item", item != nullptr ? item->serializeId() : std::string());
        params.set("allowVideo", allowVideo);
        logEvent("Bubble Action", params);
    }

    // Story: a finished decoration choice is counted; a skipped dialogue sends nothing so far.
    void logChooseDecor(const SerTask& /*task*/, std::int32_t /*serverId*/, AnalyticsPurchaseType /*purchaseType*/,
                        std::int32_t /*currencyAmount*/) {
        if (userInfo_) ++decorChanges_;
    }
    void logSkipDialog(const SerDialogPhrase& /*phrase*/) {}
    std::int32_t decorChanges() const { return decorChanges_; }

    // The notification that opened the game: "notification_open" {"notification_id": its category,
    // "notification_name": category "." variant}, without the live event's parameters.
    void logPushOpen(const std::string& notificationId, const std::string& notificationName) {
        auto parameters = std::make_shared<StatisticsParameters>();
        parameters->setString("notification_id", notificationId);
        parameters->setString("notification_name", notificationName);
        Statistics2::logEvent("notification_open", parameters);
    }

private:
    static void logItemEvent(const std::string& name, const MergeItem& item, const std::string& amountName,
                             std::int32_t amount) {
        JSONObject params;
        params.set("item", item.serializeId());
        params.set(amountName, amount);
        logEvent(name, params);
    }

    std::optional<AccumulatedUserInfo> userInfo_;
    std::int32_t decorChanges_ = 0;
};

}  // namespace bw
