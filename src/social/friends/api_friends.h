#pragma once

#include "core/runtime/singleton.h"
#include "platform/async/task.h"
#include "social/friends/api_friends_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The client of the game server's friends endpoints. Each call is one attempt of the default request config; a
// failed call reads as no value, false or Failed. Outgoing requests wait in a buffer until a flush posts them
// all; the buffer lives for the process (re-login keeps it) and is not stored.
class ApiFriends : public Singleton<ApiFriends> {
public:
    static constexpr std::string_view kGetFriendsPath = "/api/friends/get-friends/";
    static constexpr std::string_view kGetRequestsPath = "/api/friends/get-requests/";
    static constexpr std::string_view kSendRequestPath = "/api/friends/send-request/";
    static constexpr std::string_view kDeleteFriendPath = "/api/friends/delete-friend/";
    static constexpr std::string_view kConfirmRequestsPath = "/api/friends/confirm-requests/";
    static constexpr std::string_view kConfirmFriendRequestPath = "/api/friends/confirm-friend-request/";

    // The answer's "friendsList" object (empty when it has none).
    async::Task<std::optional<JSONObject>> getFriends(std::vector<FriendSocialId> socialFriends);
    async::Task<std::optional<std::vector<RequestInfo>>> getPendingRequests();
    // Buffers the request; with flush, posts the buffer and answers whether that succeeded.
    async::Task<bool> sendRequest(RequestData data, bool flush);
    // Posts every buffered request in one body; records buffered meanwhile wait for the next flush, and a failed
    // post puts its records back behind them. True at once for an empty buffer.
    async::Task<bool> sendRequestsFromBuffer();
    async::Task<bool> deleteFriend(std::string friendId);
    async::Task<bool> confirmRequests(std::vector<std::string> requestIds);
    // Success wins when the answer says both "friendAdded" and "tooManyFriends".
    async::Task<AddFriendStatus> confirmFriendRequest(std::string requestId);

    const std::vector<RequestData>& requestsBuffer() const { return requestsBuffer_; }

private:
    std::vector<RequestData> requestsBuffer_;
};

}  // namespace bw
