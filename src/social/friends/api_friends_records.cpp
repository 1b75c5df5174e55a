/*
 * Turns the friends records into the JSON sent to the game server and reads its answers back. The
 * reading methods replace a missing text or "friendsList" object with an empty one, so callers
 * test for empty values and not for absent ones. The request classes only write and the answer
 * classes only read, while FriendSocialId and RequestData do both.
 */
#include "social/friends/api_friends_records.h"

#include "core/json/json_array.h"
#include "core/json/json_extensions.h"

namespace bw {

// A missing field leaves its half of key() empty, so an object with neither gives ":", which
// matches no friend stored under "facebook:" plus an id.
void FriendSocialId::fromJSON(const JSONObject& obj) {
    providerId = obj.getString("providerId").value_or("");
    userId = obj.getString("userId").value_or("");
}

JSONObject FriendSocialId::toJSON() const {
    JSONObject obj;
    obj.set("providerId", providerId);
    obj.set("userId", userId);
    return obj;
}

void RequestData::fromJSON(const JSONObject& obj) {
    recipientId = obj.getString("recipientId").value_or("");
    requestType = obj.getString("requestType").value_or("");
}

JSONObject RequestData::toJSON() const {
    JSONObject obj;
    obj.set("recipientId", recipientId);
    obj.set("requestType", requestType);
    return obj;
}

// A missing "requestType" reads as "", which is not a supported type, so
// RequestsManager::refresh() sorts such a request out and closes it.
void RequestInfo::fromJSON(const JSONObject& obj) {
    requestId = obj.getString("requestId").value_or("");
    fromId = obj.getString("fromId").value_or("");
    requestDate = BackendTime::createFromBackendTime(obj.getLong("requestDate"));
    // The profile is put into a fresh shared object, so senderProfile is not null after reading.
    senderProfile = std::make_shared<PlayerProfile>(JsonExtensions::readKey<PlayerProfile>(obj, "profile"));
    requestType = obj.getString("requestType").value_or("");
}

JSONObject ApiGetFriendsRequest::toJSON() const {
    JSONObject obj;
    obj.set("socialFriends", socialFriends);
    return obj;
}

JSONObject ApiSendRequests::toJSON() const {
    JSONObject obj;
    obj.set("requests", requests);
    return obj;
}

JSONObject ApiDeleteFriend::toJSON() const {
    JSONObject obj;
    obj.set("friendId", friendId);
    return obj;
}

JSONObject ApiConfirmRequests::toJSON() const {
    JSONObject obj;
    obj.set("requestIds", JSONArray::toArray(requestIds));
    return obj;
}

JSONObject ApiConfirmRequest::toJSON() const {
    JSONObject obj;
    obj.set("requestId", requestId);
    return obj;
}

void ApiGetFriendsResponse::fromJSON(const JSONObject& obj) {
    // An empty object makes FriendsList::read() return empty lists, since it skips keys that are
    // not there.
    friendsList = obj.getObject("friendsList").value_or(JSONObject());
}

void ApiGetPendingRequestsResponse::fromJSON(const JSONObject& obj) {
    requests = JsonExtensions::readArray<RequestInfo>(obj, "requests");
}

void ApiConfirmFriendResponse::fromJSON(const JSONObject& obj) {
    friendAdded = obj.getBool("friendAdded");
    tooManyFriends = obj.getBool("tooManyFriends");
}

// With friendAdded false, tooManyFriends true gives TooManyFriends and false gives Failed, which
// is also the status of a record that was not read yet.
AddFriendStatus ApiConfirmFriendResponse::status() const {
    if (friendAdded) return AddFriendStatus::Success;
    return tooManyFriends ? AddFriendStatus::TooManyFriends : AddFriendStatus::Failed;
}

}  // namespace bw
