#pragma once

#include "platform/async/task.h"
#include "platform/devices/analytics/analytics_recorder.h"
#include "platform/devices/social/social_graph.h"
#include "platform/devices/social/social_token_issuer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bw::devices {

// The social network's access token of the logged-in user.
struct SocialAccessToken {
    std::string tokenString;
    std::string userId;
};

// How the social network stand-in answers.
struct SocialNetworkScript {
    // Whether initialisation succeeds.
    bool initSucceeds = true;
    // The logged-in user's token, if any.
    std::optional<SocialAccessToken> loggedIn;
    // The account a log-in prompt logs in with the identity service (SocialTokenIssuer); none: the player
    // cancels the prompt.
    std::optional<SocialAccount> logInAs;
    // Every operation throws this text, when set (an SDK failure).
    std::optional<std::string> failure;
    // The friends, invitable friends and app requests the graph answers with.
    SocialGraphScript graph;
};

// The social network's SDK as the game sees it. On Linux there is no network: the state is what the
// script says (a test fixture or the developer menu sets it). Callbacks come at once, on the caller's thread, but
// for a log-in, which first asks the identity service for the account's token.
class SocialNetworkStandIn {
public:
    using Script = SocialNetworkScript;

    static SocialNetworkStandIn& current();
    // Starts over with the given script (the SDK as on a fresh start).
    static void reset(Script script = {});

    Script script;

    bool isInitialized() const { return initialized_; }
    void init(const std::function<void()>& onInitComplete);
    void activateApp();
    void setAutoLogAppEventsEnabled(bool enabled);
    void setAdvertiserIdCollectionEnabled(bool enabled);
    bool autoLogAppEventsEnabled() const { return autoLogAppEvents_; }
    bool advertiserIdCollectionEnabled() const { return advertiserIdCollection_; }
    int activations() const { return activations_; }

    bool isLoggedIn() const;
    std::optional<SocialAccessToken> currentAccessToken() const;
    // The log-in prompt with read permissions; completes whatever the player did, logged in when the identity
    // service gave the account's token.
    void logInWithReadPermissions(const std::vector<std::string>& permissions, const std::function<void()>& onResult);
    void logOut();
    const std::vector<std::string>& lastPermissions() const { return lastPermissions_; }

    // App events and purchases: journal lines of the current analytics recorder (none: dropped). They throw the
    // scripted failure like every operation.
    void logAppEvent(const std::string& name, std::optional<double> valueToSum, const AnalyticsValues& parameters);
    void logPurchase(double amount, const std::string& currency, const AnalyticsValues& parameters);

    // A graph call of the logged-in user: "/me/friends" and "/me/invitable_friends" (GET, with "limit" and the
    // picture width of "fields"), "/me/apprequests" (GET), "/<request id>" (DELETE) and "/me/feed" (POST).
    // Without a log-in, or for another path, the answer is an error. Answers come at once.
    void graphRequest(SocialGraphMethod method, const std::string& path,
                      const std::map<std::string, std::string>& fields,
                      const std::function<void(const SocialGraphAnswer&)>& onResult);
    // The app-request dialog: sent (a new request id) unless the script cancels it. Answers at once.
    void appRequest(const SocialAppRequestContent& content,
                    const std::function<void(const SocialAppRequestResult&)>& onResult);
    const std::vector<SocialGraphCall>& graphCalls() const { return graphCalls_; }
    const std::vector<SocialAppRequestContent>& appRequestDialogs() const { return appRequestDialogs_; }
    // The fields of each feed post that succeeded.
    const std::vector<std::map<std::string, std::string>>& feedPosts() const { return feedPosts_; }

private:
    SocialGraphAnswer answerGraph(const SocialGraphCall& call);
    static async::Task<> logInWithIssuer(SocialTokenIssuer& issuer, SocialAccount account, std::weak_ptr<bool> alive,
                                         std::function<void()> onResult);
    void failIfScripted() const;

    // Expires with this instance, so a log-in that ends after a reset changes nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialized_ = false;
    bool autoLogAppEvents_ = true;
    bool advertiserIdCollection_ = false;
    int activations_ = 0;
    std::vector<std::string> lastPermissions_;
    std::vector<SocialGraphCall> graphCalls_;
    std::vector<SocialAppRequestContent> appRequestDialogs_;
    std::vector<std::map<std::string, std::string>> feedPosts_;
    int sentRequests_ = 0;
};

}  // namespace bw::devices
