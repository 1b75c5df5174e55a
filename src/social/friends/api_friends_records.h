#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "record/player/player_profile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// A friend on a social network: {"providerId", "userId"}.
class FriendSocialId : public IJsonSupport {
public:
    FriendSocialId() = default;
    FriendSocialId(std::string providerId, std::string userId)
        : providerId(std::move(providerId)), userId(std::move(userId)) {}

    std::string providerId;
    std::string userId;

    // providerId ":" userId.
    std::string key() const { return providerId + ":" + userId; }

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// One outgoing request: {"recipientId", "requestType"}.
class RequestData : public IJsonSupport {
public:
    RequestData() = default;
    RequestData(std::string requestType, std::string recipientId)
        : recipientId(std::move(recipientId)), requestType(std::move(requestType)) {}

    std::string recipientId;
    std::string requestType;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// What a friend screen or a report reads of a player or of a request's sender.
class IFriendInfo {
public:
    virtual ~IFriendInfo() = default;
    virtual std::string friendId() const = 0;
    virtual std::shared_ptr<PlayerProfile> profile() const = 0;
};

// One incoming request: {"requestId", "fromId", "requestDate" (server milliseconds), "profile" (the sender's),
// "requestType"}.
class RequestInfo : public JSONSupport, public IFriendInfo {
public:
    std::string requestId;
    std::string fromId;
    BackendTime requestDate;
    std::shared_ptr<PlayerProfile> senderProfile = std::make_shared<PlayerProfile>();
    std::string requestType;

    std::string friendId() const override { return fromId; }
    std::shared_ptr<PlayerProfile> profile() const override { return senderProfile; }

    void fromJSON(const JSONObject& obj) override;
};

class ApiGetFriendsRequest : public JSONSupport {
public:
    std::vector<FriendSocialId> socialFriends;
    JSONObject toJSON() const override;
};

class ApiSendRequests : public JSONSupport {
public:
    std::vector<RequestData> requests;
    JSONObject toJSON() const override;
};

class ApiDeleteFriend : public JSONSupport {
public:
    std::string friendId;
    JSONObject toJSON() const override;
};

class ApiConfirmRequests : public JSONSupport {
public:
    std::vector<std::string> requestIds;
    JSONObject toJSON() const override;
};

class ApiConfirmRequest : public JSONSupport {
public:
    std::string requestId;
    JSONObject toJSON() const override;
};

// The "friendsList" object of a get-friends answer, kept as read; the friends list reads it.
class ApiGetFriendsResponse : public JSONSupport {
public:
    JSONObject friendsList;
    void fromJSON(const JSONObject& obj) override;
};

class ApiGetPendingRequestsResponse : public JSONSupport {
public:
    std::vector<RequestInfo> requests;
    void fromJSON(const JSONObject& obj) override;
};

enum class AddFriendStatus { Failed = 0, Success = 1, TooManyFriends = 2 };

class ApiConfirmFriendResponse : public JSONSupport {
public:
    bool friendAdded = false;
    bool tooManyFriends = false;
    void fromJSON(const JSONObject& obj) override;
    // The status of a call that succeeded: "friendAdded" wins over "tooManyFriends".
    AddFriendStatus status() const;
};

}  // namespace bw
