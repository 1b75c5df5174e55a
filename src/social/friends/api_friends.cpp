/*
 * Sends the friends calls to the game server and reduces each answer to a value, a flag or a
 * status. The public calls fill a request record and hand it to post, which makes the single
 * attempt. Outgoing friend requests first pass through requestsBuffer_, which
 * sendRequestsFromBuffer empties before posting and refills on failure.
 */
#include "social/friends/api_friends.h"

#include "record/backend/backend_response.h"
#include "session/api/api_v2.h"

namespace bw {

namespace {

// The answer of one attempt with the default config; a failed answer when the game-server client is not set up.
template <JsonReadableRecord TResponse, JsonWritableRecord TRequest>
async::Task<BackendPlayerResponse<TResponse>> post(std::string_view endpoint, TRequest request) {
    if (!ApiV2::hasInstance()) co_return BackendResponse<TResponse>::failed(RequestResultStatus::NetworkFailed);
    const auto api = ApiV2::sharedInstance();
    // The request is a by-value parameter, so it lives in the coroutine frame and the pointer to
    // it stays valid across the await below.
    auto sending = api->makeRequest<TResponse>(std::string(endpoint), &request, std::nullopt);
    co_return co_await sending;
}

}  // namespace

async::Task<std::optional<JSONObject>> ApiFriends::getFriends(std::vector<FriendSocialId> socialFriends) {
    ApiGetFriendsRequest request;
    request.socialFriends = std::move(socialFriends);
    auto sending = post<ApiGetFriendsResponse>(kGetFriendsPath, std::move(request));
    const auto answer = co_await sending;
    // A successful answer without data also reads as no value, so a caller cannot tell it from a
    // failed call.
    if (!answer.success || !answer.data) co_return std::nullopt;
    co_return answer.data->friendsList;
}

async::Task<std::optional<std::vector<RequestInfo>>> ApiFriends::getPendingRequests() {
    auto sending = post<ApiGetPendingRequestsResponse>(kGetRequestsPath, EmptyData());
    const auto answer = co_await sending;
    if (!answer.success || !answer.data) co_return std::nullopt;
    co_return answer.data->requests;
}

async::Task<bool> ApiFriends::sendRequest(RequestData data, bool flush) {
    requestsBuffer_.push_back(std::move(data));
    // True here means only that the request is buffered, not that the server has it.
    if (!flush) co_return true;
    // Posts the earlier buffered requests too. After a false answer this request is still in the
    // buffer, so adding it again would send it twice.
    auto sending = sendRequestsFromBuffer();
    co_return co_await sending;
}

async::Task<bool> ApiFriends::sendRequestsFromBuffer() {
    if (requestsBuffer_.empty()) co_return true;
    ApiSendRequests request;
    // The swap empties the buffer before the coroutine suspends, so a request added during the
    // post is not part of it and cannot be lost when it succeeds.
    request.requests.swap(requestsBuffer_);
    // Copied before the request is moved into post, because a failure needs the records again.
    const std::vector<RequestData> sent = request.requests;
    auto sending = post<EmptyData>(kSendRequestPath, std::move(request));
    const auto answer = co_await sending;
    if (answer.success) co_return true;
    // If A and B were posted and C was buffered meanwhile, the buffer becomes C, A, B.
    requestsBuffer_.insert(requestsBuffer_.end(), sent.begin(), sent.end());
    co_return false;
}

async::Task<bool> ApiFriends::deleteFriend(std::string friendId) {
    ApiDeleteFriend request;
    request.friendId = std::move(friendId);
    auto sending = post<EmptyData>(kDeleteFriendPath, std::move(request));
    co_return (co_await sending).success;
}

async::Task<bool> ApiFriends::confirmRequests(std::vector<std::string> requestIds) {
    ApiConfirmRequests request;
    request.requestIds = std::move(requestIds);
    auto sending = post<EmptyData>(kConfirmRequestsPath, std::move(request));
    co_return (co_await sending).success;
}

async::Task<AddFriendStatus> ApiFriends::confirmFriendRequest(std::string requestId) {
    ApiConfirmRequest request;
    request.requestId = std::move(requestId);
    auto sending = post<ApiConfirmFriendResponse>(kConfirmFriendRequestPath, std::move(request));
    const auto answer = co_await sending;
    // Failed covers both a failed call and an answer without data; otherwise the record's own
    // status decides.
    co_return answer.success&& answer.data ? answer.data->status() : AddFriendStatus::Failed;
}

}  // namespace bw
