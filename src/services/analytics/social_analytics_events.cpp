#include <cstdint>

#include "record/player/player_short_extensions.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

namespace {

const char* rateTypeName(AnalyticsManager::RateType type) {
    switch (type) {
        case AnalyticsManager::RateType::Rate_Promt_Opened:
            return "Rate_Promt_Opened";
        case AnalyticsManager::RateType::Rate_Clicked:
            return "Rate_Clicked";
        case AnalyticsManager::RateType::Native_Rate_Opened:
            return "Native_Rate_Opened";
    }
    return "";
}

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

}  // namespace

void AnalyticsManager::logRateGameAction(RateType type) {
    JSONObject params;
    params.set("rateType", rateTypeName(type));
    logEvent("Rate Game Action", params);
}

void AnalyticsManager::logInviteFriendsAction(InviteReferrer referrer, InviteType type) {
    JSONObject params;
    params.set("referrer", referrerName(referrer));
    params.set("inviteType", type == InviteType::Invite_Clicked ? "Invite_Clicked" : "Invite_Promt_Opened");
    logEvent("Invite Friends Action", params);
}

void AnalyticsManager::logSocialInvite(const std::string& placement) {
    JSONObject params;
    params.set("social_location_invited", placement);
    params.set("social_service_used", "native");
    logEvent("social_invite", params);
}

void AnalyticsManager::logNameChange(std::string_view characterType, const std::string& newName) {
    JSONObject params;
    params.set("character_name", newName);
    params.set("character_type", characterType);
    logEvent("change_name", params);
}

void AnalyticsManager::logFriendVisit(const PlayerShort& other, bool isRandom, std::size_t friendTotal) {
    JSONObject params;
    params.set("friend_userID", other.fullId.value_or(""));
    params.set("friend_name", PlayerShortExtensions::getFriendName(other));
    params.set("friend_total", static_cast<std::int32_t>(friendTotal));
    logEvent(isRandom ? "friend_random" : "friend_visit", params);
}

}  // namespace bw
