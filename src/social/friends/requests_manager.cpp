/*
 * Keeps the pending incoming requests and the history of sent ones, and takes requests from the
 * server through accepting or cancelling to their closing. refresh() fills the observed list and
 * count. acceptRequests() performs the actions, flushes buffered answers, closes what was
 * accepted, and only then credits gifts and reloads friends. Accepting and cancelling share
 * requestsInAction_, so a request already being handled is passed over. closeRequests() and
 * refresh() call each other, and followUp ends that after one round.
 */
#include "social/friends/requests_manager.h"

#include "core/secure/secured_key_value.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/catalogue/item_list_builder.h"
#include "game/content/catalogue/items_list.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "social/friends/api_friends.h"
#include "social/friends/friend_analytics.h"
#include "social/friends/friends_manager.h"
#include "social/friends/request_type.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace bw {

// Claims the requests for one accept or cancel. It removes from the caller's list each one whose
// id is already claimed, including a second copy in the same list, so the caller goes on with what
// is left.
RequestsManager::RequestsInAction::RequestsInAction(RequestsManager& manager, std::vector<RequestInfo>& requests)
    : manager_(manager) {
    std::erase_if(requests, [&](const RequestInfo& request) {
        return !manager_.requestsInAction_.insert(request.requestId).second;
    });
    for (const RequestInfo& request : requests) ids_.push_back(request.requestId);
}

// Frees only the ids this object claimed, also when the coroutine ends by an exception; ids
// skipped in the constructor belong to another call.
RequestsManager::RequestsInAction::~RequestsInAction() {
    for (const std::string& id : ids_) manager_.requestsInAction_.erase(id);
}

engine::Routine RequestsManager::init() {
    const auto keepAlive = weak_from_this().lock();
    auto reading = SecuredKeyValue::readAsync<RequestsHistory>(std::string(STORAGE_HISTORY_KEY));
    // Without a stored history the one in memory stays.
    if (auto stored = co_await reading) history_ = std::move(*stored);
}

async::Task<void> RequestsManager::sendRequest(std::shared_ptr<const IFriendInfo> info, RequestData requestData,
                                               bool sendImmediately) {
    const auto keepAlive = weak_from_this().lock();
    if (!canSendRequest(requestData)) co_return;
    auto sending = ApiFriends::Instance().sendRequest(requestData, sendImmediately);
    co_await sending;
    // Recorded after the wait, so a send that throws does not start the waiting time for this
    // token.
    history_.recordRequest(requestData, BackendTime::Now());
    // Without sender data the report names the recipient by id.
    AnalyticsManager::logFriendRequestSend(
        info ? friendAnalytics(*info) : friendAnalytics(requestData.recipientId, nullptr), requestData.requestType);
    saveHistory();
}

async::Task<void> RequestsManager::refreshPendingRequests() {
    auto refreshing = refresh(false);
    co_await refreshing;
}

async::Task<void> RequestsManager::refresh(bool followUp) {
    const auto keepAlive = weak_from_this().lock();
    // A second caller waits for the running refresh and takes over its result instead of asking
    // the server again.
    if (refreshRequestsInProgress_) {
        while (refreshRequestsInProgress_) co_await async::nextFrame();
        co_return;
    }
    refreshRequestsInProgress_ = true;
    std::optional<std::vector<RequestInfo>> answer;
    try {
        auto loading = ApiFriends::Instance().getPendingRequests();
        answer = co_await loading;
    } catch (const std::exception& failure) {
        engine::Log::warning(std::string("Request refresh failed: ") + failure.what());
        // Every way out after the flag is set must clear it, or later callers would wait without
        // end; the pending list keeps its old content on failure.
        refreshRequestsInProgress_ = false;
        co_return;
    }
    if (!answer) {
        engine::Log::warning("Request refresh failed");
        refreshRequestsInProgress_ = false;
        co_return;
    }
    std::vector<RequestInfo> supported;
    std::vector<RequestInfo> others;
    for (RequestInfo& request : *answer) (isRequestValid(request) ? supported : others).push_back(std::move(request));
    // Oldest first; requests with equal dates keep the server's order.
    std::ranges::stable_sort(supported, {}, &RequestInfo::requestDate);
    // The count is taken before the move below empties the vector.
    const auto count = static_cast<std::int32_t>(supported.size());
    pendingRequests_.setValue(std::move(supported));
    unreadRequests_.setValue(count);
    // Must be cleared before closeRequests() below, which calls refresh() again: that inner call
    // would otherwise wait for this one, which in turn waits for it.
    refreshRequestsInProgress_ = false;
    if (others.empty()) co_return;
    // This refresh already follows a closing of unsupported requests, so closing again could
    // repeat for as long as the server keeps sending them.
    if (followUp) {
        engine::Log::warning(
            fmt::format("The game server still sends {} request(s) of unsupported types; they stay "
                        "open until the next refresh",
                        others.size()));
        co_return;
    }
    auto closing = closeRequests(std::move(others), true);
    co_await closing;
}

bool RequestsManager::isRequestValid(const RequestInfo& requestInfo) {
    return std::ranges::find(RequestType::kSupported, requestInfo.requestType) != RequestType::kSupported.end();
}

// Only a "send-energy" request carries a gift, the "energy" item at index 0; other types give
// null, which creditGifts() skips.
MergeItemPtr RequestsManager::getRequestPrize(const RequestInfo& info) {
    if (info.requestType != RequestType::SEND_ENERGY) return nullptr;
    return ItemListBuilder::getItem(ItemsList::Instance(), "energy", 0);
}

// Friend requests are left out of accept-all because each can fail on the friend limit and needs
// its own decision.
bool RequestsManager::canAcceptWithAll(const RequestInfo& info) {
    return info.requestType != RequestType::FRIEND_REQUEST;
}

async::Task<bool> RequestsManager::acceptRequest(RequestInfo request) {
    std::vector<RequestInfo> requests{std::move(request)};
    auto accepting = acceptRequests(std::move(requests));
    // False also when the request was already in action, its action failed or the server did not
    // close it.
    co_return !(co_await accepting).empty();
}

async::Task<std::vector<RequestInfo>> RequestsManager::acceptAllRequests() {
    std::vector<RequestInfo> requests;
    std::ranges::copy_if(getIncomingRequests(), std::back_inserter(requests), &RequestsManager::canAcceptWithAll);
    auto accepting = acceptRequests(std::move(requests));
    co_return co_await accepting;
}

async::Task<std::vector<RequestInfo>> RequestsManager::acceptRequests(std::vector<RequestInfo> requests) {
    const auto keepAlive = weak_from_this().lock();
    // Declared after keepAlive, so it is destroyed first and its destructor still finds the
    // manager alive. It lives across all the waits below, which keeps the ids claimed until the
    // end.
    const RequestsInAction inAction(*this, requests);
    if (requests.empty()) co_return std::vector<RequestInfo>();
    std::vector<RequestInfo> accepted;
    for (RequestInfo& request : requests) {
        auto performing = performRequestAction(request);
        // A request whose action failed, such as a friend request over the limit, is not closed
        // and stays open on the server.
        if (co_await performing) accepted.push_back(std::move(request));
    }
    // The answers to "ask-energy" were sent with sendImmediately false, so they must be flushed
    // here before their requests are closed.
    auto flushing = ApiFriends::Instance().sendRequestsFromBuffer();
    co_await flushing;
    auto closing = closeRequests(accepted, false);
    // Gifts are credited only after the server has closed the requests; crediting first would let
    // a gift still open be accepted and credited again.
    if (!co_await closing) co_return std::vector<RequestInfo>();
    creditGifts(accepted);
    if (isInstanceActive() && FriendsManager::hasInstance()) {
        // Does nothing unless a reload was marked, as confirmFriendRequest() does for an added
        // friend.
        auto reloading = FriendsManager::sharedInstance()->reloadFriends();
        co_await reloading;
    }
    co_return accepted;
}

void RequestsManager::creditGifts(const std::vector<RequestInfo>& accepted) const {
    std::vector<MergeItemQuantity> items;
    for (const RequestInfo& request : accepted)
        if (const MergeItemPtr prize = getRequestPrize(request)) items.emplace_back(prize->serializeId(), 1);
    if (items.empty()) return;
    // The waits before this call may have outlasted the manager or the board, so both are looked
    // up anew.
    const auto board = isInstanceActive() && MergeTablesManager::hasInstance()
                           ? MergeTablesManager::Instance().getMainTableController()
                           : nullptr;
    if (!board) {
        engine::Log::error(
            fmt::format("[RequestsManager] no main board for {} accepted gift(s); nothing credited", items.size()));
        return;
    }
    board->addItemsToTable(items, true);
}

// Tells whether the request may be closed. Asked energy is answered with a gift to the asker, a
// friend request depends on the confirmation, and other types such as "send-energy" need no action
// here because creditGifts() handles the gift later.
async::Task<bool> RequestsManager::performRequestAction(RequestInfo request) {
    const auto keepAlive = weak_from_this().lock();
    if (request.requestType == RequestType::ASK_ENERGY) {
        // The reply goes through sendRequest() and so obeys the waiting time; the result is true
        // even when it was held back, so the request is closed anyway.
        auto sending = sendRequest(std::make_shared<RequestInfo>(request),
                                   RequestData(std::string(RequestType::SEND_ENERGY), request.fromId), false);
        co_await sending;
        co_return true;
    }
    if (request.requestType == RequestType::FRIEND_REQUEST) {
        if (!isInstanceActive()) co_return false;
        auto confirming = FriendsManager::sharedInstance()->confirmFriendRequest(std::move(request));
        co_return co_await confirming;
    }
    co_return true;
}

async::Task<bool> RequestsManager::cancelRequest(RequestInfo request) {
    std::vector<RequestInfo> requests{std::move(request)};
    auto cancelling = cancelRequests(std::move(requests));
    co_return co_await cancelling;
}

// Closes the requests by the same server call as accepting, but without performing actions or
// crediting gifts. When all of them are already in action the list is empty and the result is
// true.
async::Task<bool> RequestsManager::cancelRequests(std::vector<RequestInfo> requests) {
    const auto keepAlive = weak_from_this().lock();
    const RequestsInAction inAction(*this, requests);
    auto closing = closeRequests(std::move(requests), false);
    co_return co_await closing;
}

async::Task<bool> RequestsManager::closeRequests(std::vector<RequestInfo> requests, bool followUp) {
    const auto keepAlive = weak_from_this().lock();
    // An empty list succeeds without a server call or a refresh.
    if (requests.empty()) co_return true;
    std::vector<std::string> ids;
    for (const RequestInfo& request : requests) ids.push_back(request.requestId);
    auto confirming = ApiFriends::Instance().confirmRequests(std::move(ids));
    if (!co_await confirming) co_return false;
    // The pending list is not edited by hand: the refresh replaces it with what the server still
    // holds open.
    auto refreshing = refresh(followUp);
    co_await refreshing;
    co_return true;
}

void RequestsManager::saveHistory() const {
    SecuredKeyValue::writeAsyncLater(std::string(STORAGE_HISTORY_KEY), history_);
}

void RequestsManager::clearHistory() {
    history_.lastRequests.clear();
    // The emptied history is stored at once; otherwise the old waiting times would return at the
    // next init().
    saveHistory();
}

}  // namespace bw
