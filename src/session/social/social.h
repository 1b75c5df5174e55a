#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "record/player/social_friend.h"
#include "session/social/facebook_params.h"
#include "session/social/social_authenticate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// The social sources of the social-features subsystem; the provider layer only installs them.
// The player's friends on the social network. The base has none: its loads report failure.
class SocialFriends {
public:
    virtual ~SocialFriends() = default;

    virtual void initFriends(CallbackSuccess callback);
    virtual void initInvitableFriends(CallbackSuccess callback);
    // The friends who play the game, as the last initFriends loaded them.
    virtual std::vector<SocialFriend> gameFriends() const { return {}; }
    virtual std::vector<SocialFriend> invitableFriends() const { return {}; }
    // The id carries the installed network's prefix.
    virtual bool isExternalSocialId(const std::string& id) const { return SocialFriend::hasRightSocialPrefix(id); }

    // initFriends as a task of its success flag.
    async::Task<bool> initFriendsAsync();
};

// The network's in-app requests. The base sends nothing: it calls back with false or an empty list.
class SocialRequests {
public:
    enum class RequestMode { Send = 0, Ask = 1 };
    // An incoming request: the network's id, its sender and its data field.
    struct Request {
        std::string id;
        SocialFriend friendInfo;
        std::string payload;
    };
    // A request that asks for an object or sends one.
    struct ObjectRequest {
        Request request;
        std::string objectId;
        RequestMode mode = RequestMode::Ask;

        const std::string& id() const { return request.id; }
        const SocialFriend& friendInfo() const { return request.friendInfo; }
    };

    virtual ~SocialRequests() = default;

    virtual void sendTurnRequest(const std::string& message, const std::vector<std::string>& ids,
                                 const std::string& requestRef, CallbackSuccess callback);
    virtual void askForObject(const std::string& message, const std::vector<std::string>& ids,
                              const std::string& objectId, CallbackSuccess callback);
    virtual void sendObject(const std::string& message, const std::vector<std::string>& ids,
                            const std::string& objectId, CallbackSuccess callback);
    virtual void inviteFriends(const std::string& message, const std::vector<std::string>& ids,
                               CallbackSuccess callback);
    virtual void getPendingRequestsWithPayload(GenericCallback<std::vector<ObjectRequest>> callback);
    virtual void getPendingRequests(GenericCallback<std::vector<Request>> callback);
    virtual void deleteRequests(const std::vector<Request>& requests, CallbackSuccess callback);
};

// Posting to the player's feed. The base posts nothing and calls back with false.
class SocialShare {
public:
    struct Share {
        std::string title;
        std::string description;
        std::string caption;
        std::string image;
        std::string url;
        std::string refId;
    };

    virtual ~SocialShare() = default;

    virtual void share(const Share& shareInfo, CallbackSuccess callback);
};

// The factory of one social network. The base has none of the parts.
class Social {
public:
    virtual ~Social() = default;

    virtual std::shared_ptr<SocialAuthenticate> getAuthenticate() { return nullptr; }
    virtual std::shared_ptr<SocialFriends> getFriends() { return nullptr; }
    virtual std::shared_ptr<SocialRequests> getRequests() { return nullptr; }
    virtual std::shared_ptr<SocialShare> getShare() { return nullptr; }
    virtual std::string getSocialIdPrefix() { return ""; }

    // Installs the network's parts as the shared instances, in this order: log-in, friends, requests, share,
    // friends' id prefix.
    static void init(Social& factory);

    static std::shared_ptr<SocialFriends> friends() { return friends_; }
    static std::shared_ptr<SocialRequests> requests() { return requests_; }
    static std::shared_ptr<SocialShare> share() { return share_; }
    static const std::string& socialIdPrefix() { return SocialFriend::socialIdPrefix(); }

private:
    // The parts init installed.
    static inline std::shared_ptr<SocialFriends> friends_;
    static inline std::shared_ptr<SocialRequests> requests_;
    static inline std::shared_ptr<SocialShare> share_;
};

// The social network behind FacebookAuthenticate. The social-features subsystem registers how its friends,
// requests and share sources are made; an unregistered one is none.
class FacebookSocial : public Social {
public:
    struct SourceFactories {
        std::function<std::shared_ptr<SocialFriends>(const FacebookParams&)> friends;
        std::function<std::shared_ptr<SocialRequests>(const FacebookParams&)> requests;
        std::function<std::shared_ptr<SocialShare>(const FacebookParams&)> share;
    };
    // Slot: filled when the game is installed.
    static inline SourceFactories sourceFactories;

    explicit FacebookSocial(FacebookParams params) : params_(std::move(params)) {}

    std::shared_ptr<SocialAuthenticate> getAuthenticate() override;
    std::shared_ptr<SocialFriends> getFriends() override;
    std::shared_ptr<SocialRequests> getRequests() override;
    std::shared_ptr<SocialShare> getShare() override;
    std::string getSocialIdPrefix() override { return "fb"; }

private:
    FacebookParams params_;
};

}  // namespace bw
