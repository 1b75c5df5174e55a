// The vocabulary's social, magic-balls and daily-bonus reports.
#include <cstdint>

#include "core/utils/saturating.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "services/analytics/providers/statistics2_appsflyer.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// Maps the enumerator to the text sent as `rateType`. The result is a string literal, so the
// pointer stays valid for the whole process.
const char* rateTypeName(AnalyticsManager::RateType type) {
    switch (type) {
        case AnalyticsManager::RateType::Rate_Promt_Opened:
            return "Rate_Promt_Opened";
        case AnalyticsManager::RateType::Rate_Clicked:
            return "Rate_Clicked";
        case AnalyticsManager::RateType::Native_Rate_Opened:
            return "Native_Rate_Opened";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // that checks enum switches can point at a newly added enumerator.
    return "";
}

// Works like `rateTypeName`; a new referrer needs a case here, or its reports lose their source.
const char* referrerName(AnalyticsManager::InviteReferrer referrer) {
    switch (referrer) {
        case AnalyticsManager::InviteReferrer::Right_Panel_Messages:
            return "Right_Panel_Messages";
        case AnalyticsManager::InviteReferrer::Lives_Popup:
            return "Lives_Popup";
        case AnalyticsManager::InviteReferrer::Invite_Friends_Popup:
            return "Invite_Friends_Popup";
        case AnalyticsManager::InviteReferrer::FriendsPopUp:
            return "FriendsPopUp";
    }
    return "";
}

std::string socialEventName(SocialAnalyticsEvents socialEvent) {
    switch (socialEvent) {
        case SocialAnalyticsEvents::VisitFriendFarm:
            return "VisitFriendFarm";
        case SocialAnalyticsEvents::SendFriendRequest:
            return "SendFriendRequest";
        case SocialAnalyticsEvents::AcceptFriendRequest:
            return "AcceptFriendRequest";
    }
    // A value without a case is reported as its number in decimal, so it can still be told apart
    // from the others.
    return std::to_string(static_cast<std::int32_t>(socialEvent));
}

// The texts are part of the reported data: renaming an enumerator must not change the text here
// unless the reports are meant to change too.
std::string giftTypeName(DailyBonusGiftType gift) {
    switch (gift) {
        case DailyBonusGiftType::Other:
            return "Other";
        case DailyBonusGiftType::Coins:
            return "Coins";
        case DailyBonusGiftType::Crystals:
            return "Crystals";
        case DailyBonusGiftType::Jackpot:
            return "Jackpot";
        case DailyBonusGiftType::BoosterSkipTime:
            return "BoosterSkipTime";
        case DailyBonusGiftType::BoosterSplitPiece:
            return "BoosterSplitPiece";
        case DailyBonusGiftType::Energy:
            return "Energy";
        case DailyBonusGiftType::ChestGeneratorsParts:
            return "ChestGeneratorsParts";
        case DailyBonusGiftType::SmallChest:
            return "SmallChest";
        case DailyBonusGiftType::BoosterSuperchargerPiece:
            return "BoosterSuperchargerPiece";
    }
    // Same fallback as in `socialEventName`: the underlying number as text.
    return std::to_string(static_cast<std::int32_t>(gift));
}

// Builds the three friend keys shared by the visit, request and acceptance events. Each call makes
// a new list, so a caller can add its own keys without touching another event.
StatisticsParametersPtr friendList(const AnalyticsManager::FriendParameters& friendInfo) {
    auto list = std::make_shared<StatisticsParameters>();
    list->setString("friend_userID", friendInfo.friendId);
    list->setString("friend_name", friendInfo.friendName);
    list->setInt("friend_total", friendInfo.friendTotal);
    return list;
}

// Starts a new list with one text pair. Callers append further keys to the result, so this key
// stays first in list order.
StatisticsParametersPtr textList(std::string_view key, std::string value) {
    auto list = std::make_shared<StatisticsParameters>();
    list->setString(key, std::move(value));
    return list;
}

}  // namespace

void AnalyticsManager::logRateGameAction(RateType type) {
    Statistics2::logEvent("Rate Game Action", textList("rateType", rateTypeName(type)));
}

void AnalyticsManager::logInviteFriendsAction(InviteReferrer referrer, InviteType type) {
    StatisticsParametersPtr list = textList("referrer", referrerName(referrer));
    // A two-way choice: everything other than Invite_Clicked is reported as Invite_Promt_Opened,
    // so a third invite type would need its own branch here.
    list->setString("inviteType", type == InviteType::Invite_Clicked ? "Invite_Clicked" : "Invite_Promt_Opened");
    Statistics2::logEvent("Invite Friends Action", list);
}

// Goes to the DeltaDNA layer directly and not through the facade, so the facade's providers are
// not called for it. The service is fixed to "native".
void AnalyticsManager::logSocialInvite(const std::string& placement) {
    StatisticsParametersPtr list = textList("social_location_invited", placement);
    list->setString("social_service_used", "native");
    DeltaDnaAnalytics::logEvent("social_invite", list, std::nullopt);
}

void AnalyticsManager::logNameChange(std::string_view characterType, const std::string& newName) {
    StatisticsParametersPtr list = textList("character_name", newName);
    // The view is copied into an owned string because the list keeps its values beyond this call.
    list->setString("character_type", std::string(characterType));
    DeltaDnaAnalytics::logEvent("change_name", list, std::nullopt);
}

void AnalyticsManager::logFriendVisit(const FriendParameters& friendInfo, bool isRandom) {
    // Only the event name depends on `isRandom`; both events carry the same friend keys.
    DeltaDnaAnalytics::logEvent(isRandom ? "friend_random" : "friend_visit", friendList(friendInfo), std::nullopt);
}

void AnalyticsManager::logFriendRequestSend(const FriendParameters& friendInfo, std::string_view requestType) {
    // Picks the event by exact text: "ask-energy" gives friend_ask_currency and "send-energy"
    // gives friend_send_currency.
    const char* event = requestType == "ask-energy"    ? "friend_ask_currency"
                        : requestType == "send-energy" ? "friend_send_currency"
                                                       : nullptr;
    // Other request types have no event here, so they end without a report and before a list is
    // built.
    if (!event) return;
    StatisticsParametersPtr list = friendList(friendInfo);
    // Both accepted request types concern energy, so currency and amount are constants. The send
    // event uses the same `ask_` keys: "send-energy" gives friend_send_currency with
    // ask_currency_type "energy" and ask_currency_amt 1.
    list->setString("ask_currency_type", "energy");
    list->setInt("ask_currency_amt", 1);
    DeltaDnaAnalytics::logEvent(event, list, std::nullopt);
}

void AnalyticsManager::logFriendAccepted(const FriendParameters& friendInfo) {
    DeltaDnaAnalytics::logEvent("friend_accepted", friendList(friendInfo), std::nullopt);
}

void AnalyticsManager::logSocialEvent(SocialAnalyticsEvents socialEvent) {
    Statistics2::logEvent("Social Event", textList("name", socialEventName(socialEvent)));
}

void AnalyticsManager::logSocialLogIn() {
    // Calls the AppsFlyer provider's class directly instead of `Statistics2::logEvent`, so the
    // other providers do not get this event. It has no parameter list.
    Statistics2_AppsFlyer::logDirectEvent("FBlogin", nullptr);
}

void AnalyticsManager::logMagicBallsEvent(std::string_view subaction, const std::optional<MagicBallsPlace>& place) {
    StatisticsParametersPtr list = textList("subaction", std::string(subaction));
    // Without a place the event carries only the subaction; `rate` and `gifts` are added together
    // or not at all.
    if (place) {
        list->setInt("rate", place->rate);
        list->setString("gifts", place->gifts);
    }
    Statistics2::logEvent("MagicBalls", list);
}

// Updates the stored counters first and then reports the spin with the number taken from that
// update.
void AnalyticsManager::logDailyBonusSpin(AnalyticsPurchaseType type, DailyBonusGiftType gift) {
    std::int32_t spins = 0;
    // The lambda changes the accumulated record and hands the spin number out through the captured
    // `spins`. A crystal spin raises two counters, the total and the crystal one, but only the
    // total is reported. When `count` answers false, nothing is sent.
    if (!count([&](AccumulatedUserInfo& info) {
            spins = saturatingIncrement(info.dailyBonusSpins);
            if (type == AnalyticsPurchaseType::Crystals) saturatingIncrement(info.dailyBonusCrystalsSpins);
        }))
        return;
    StatisticsParametersPtr list = textList("spin_reward", giftTypeName(gift));
    // The payment kind comes from `type`, while the reward above comes from `gift`; the two are
    // independent.
    list->setString("spin_type", lowerCasedPurchaseType(type));
    list->setInt("daily_bonus_spin_cnt", spins);
    DeltaDnaAnalytics::logEvent("daily_bonus_spin", list, std::nullopt);
}

}  // namespace bw
