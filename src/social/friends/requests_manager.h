#pragma once

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "game/board/model/merge_item.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "social/friends/api_friends_records.h"
#include "social/friends/requests_history.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The friend requests, energy asks and energy gifts between players: sending them (one of a kind per recipient
// every twelve hours), the incoming list with its unread count, and what accepting one does: an ask sends a
// gift back, a friend request adds the friend, a gift puts an energy item on the main board. Accepted and
// declined requests are closed on the server. Dropped at re-login; work in flight keeps its own instance and,
// once that is no longer current, leaves the other managers alone.
class RequestsManager : public AsyncManager<RequestsManager> {
public:
    static constexpr std::string_view STORAGE_HISTORY_KEY = "requests.history";

    // Reads the stored send history.
    engine::Routine init() override;

    bool canSendRequest(const RequestData& requestData) const { return history_.canSendRequest(requestData); }
    // When the twelve-hour rule allows it: buffers the request (posting the buffer with sendImmediately),
    // records it in the history and saves the history.
    async::Task<void> sendRequest(std::shared_ptr<const IFriendInfo> info, RequestData requestData,
                                  bool sendImmediately);
    // Reloads the incoming list; a refresh asked while one runs waits for it. Requests of other types are closed
    // on the server, followed by one more refresh.
    async::Task<void> refreshPendingRequests();
    const std::vector<RequestInfo>& getIncomingRequests() const { return pendingRequests_.value(); }
    static bool isRequestValid(const RequestInfo& requestInfo);
    // The energy item (level 0) of a gift; none for the other types.
    static MergeItemPtr getRequestPrize(const RequestInfo& info);
    static bool canAcceptWithAll(const RequestInfo& info);

    async::Task<bool> acceptRequest(RequestInfo request);
    // Every incoming request but the friend requests.
    async::Task<std::vector<RequestInfo>> acceptAllRequests();
    // Performs each request, posts the buffered gifts, closes the accepted ones in one call and credits their
    // items; empty when the close fails. Requests already being accepted or declined are left out.
    async::Task<std::vector<RequestInfo>> acceptRequests(std::vector<RequestInfo> requests);
    async::Task<bool> performRequestAction(RequestInfo request);
    async::Task<bool> cancelRequest(RequestInfo request);
    async::Task<bool> cancelRequests(std::vector<RequestInfo> requests);

    void saveHistory() const;
    void clearHistory();
    const RequestsHistory& history() const { return history_; }

    BehaviorSubjectRepeat<std::vector<RequestInfo>>& pendingRequests() { return pendingRequests_; }
    BehaviorSubject<std::int32_t>& unreadRequests() { return unreadRequests_; }

private:
    // Marks requests as being accepted or declined for as long as it lives.
    class RequestsInAction {
    public:
        RequestsInAction(RequestsManager& manager, std::vector<RequestInfo>& requests);
        ~RequestsInAction();
        RequestsInAction(const RequestsInAction&) = delete;
        RequestsInAction& operator=(const RequestsInAction&) = delete;

    private:
        RequestsManager& manager_;
        std::vector<std::string> ids_;
    };

    async::Task<void> refresh(bool followUp);
    // Closes the requests on the server and refreshes; true when the close succeeded.
    async::Task<bool> closeRequests(std::vector<RequestInfo> requests, bool followUp);
    void creditGifts(const std::vector<RequestInfo>& accepted) const;

    RequestsHistory history_;
    BehaviorSubjectRepeat<std::vector<RequestInfo>> pendingRequests_;
    BehaviorSubject<std::int32_t> unreadRequests_{0};
    bool refreshRequestsInProgress_ = false;
    std::set<std::string> requestsInAction_;
};

}  // namespace bw
