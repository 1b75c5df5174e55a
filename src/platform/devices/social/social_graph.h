#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::devices {

// The graph's address, before a path such as "/<user id>/picture".
inline constexpr std::string_view kSocialGraphHost = "https://graph.social.invalid";

// One person of the social network's scripted graph.
struct SocialGraphPerson {
    std::string id;
    std::string name;
    std::string firstName;
    std::string pictureUrl;
};

// An app request waiting for the logged-in user; `from` none: a request the network sent without a sender.
struct SocialGraphAppRequest {
    std::string id;
    std::optional<SocialGraphPerson> from;
    std::string data;
    std::string message;
};

enum class SocialGraphMethod { Get, Post, Delete };

// One graph call as the game made it.
struct SocialGraphCall {
    SocialGraphMethod method = SocialGraphMethod::Get;
    std::string path;
    std::map<std::string, std::string> fields;
};

// A graph answer: an error text, or the answer's JSON text.
struct SocialGraphAnswer {
    std::string error;
    std::string rawResult;
};

// What the game asked the app-request dialog to send.
struct SocialAppRequestContent {
    std::string message;
    std::vector<std::string> recipients;
    // "turn" for a turn request; empty otherwise.
    std::string actionType;
    std::string data;
    std::string title;
    std::optional<int> maxRecipients;
};

// The dialog's end: cancelled by the player, or the request sent under `requestId`.
struct SocialAppRequestResult {
    bool cancelled = false;
    std::string requestId;
};

// The scripted graph of the logged-in user.
struct SocialGraphScript {
    std::vector<SocialGraphPerson> friends;
    std::vector<SocialGraphPerson> invitableFriends;
    std::vector<SocialGraphAppRequest> appRequests;
    // Every graph call answers this error, when set (a network failure).
    std::optional<std::string> error;
    // The player cancels every app-request dialog.
    bool dialogCancels = false;
};

}  // namespace bw::devices
