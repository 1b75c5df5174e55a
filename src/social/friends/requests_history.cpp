/*
 * Remembers when each token was last sent and answers whether it may be sent again. holdsBack() is
 * the one test for the waiting time, used both for sending and for choosing what to store, so the
 * two cannot disagree.
 */
#include "social/friends/requests_history.h"

#include "core/json/json_array.h"
#include "platform/engine/log.h"

#include <exception>
#include <string>
#include <vector>

namespace bw {

std::string RequestsHistory::tokenOf(const RequestData& request) {
    // A "send-energy" request to player 42 gives "send-energy::42", so asking the same player for
    // energy is counted separately.
    return request.requestType + "::" + request.recipientId;
}

bool RequestsHistory::holdsBack(const BackendTime& sent) {
    // Unsigned, so that a time in the future counts as long past.
    const auto since = static_cast<std::uint64_t>(BackendTime::Now().timeSince(sent));
    // 43199999 ms since the last request still holds back, 43200000 does not; -1 turns into a huge
    // unsigned number and does not either.
    return since <= static_cast<std::uint64_t>(REQUESTS_INTREVAL - 1);
}

bool RequestsHistory::canSendRequest(const RequestData& request) const {
    const auto found = lastRequests.find(tokenOf(request));
    return !holdsBack(found == lastRequests.end() ? BackendTime::Unknown() : found->second);
}

void RequestsHistory::recordRequest(const RequestData& request, BackendTime when) {
    lastRequests.insert_or_assign(tokenOf(request), when);
}

void RequestsHistory::fromJSON(const JSONObject& obj) {
    // Reading replaces the history instead of merging into it, so an object without "pairs" leaves
    // it empty.
    lastRequests.clear();
    const auto pairs = obj.getArray("pairs");
    if (!pairs) return;
    for (int i = 0; i < pairs->Count(); ++i) {
        const auto pair = pairs->getArray(i);
        if (!pair || pair->Count() < 2 || !(*pair->root()->asArray())[0]) continue;
        // The try is inside the loop so that one unreadable time costs only its own pair.
        try {
            lastRequests.insert_or_assign(pair->getString(0), BackendTime::createFromBackendTime(pair->getLong(1)));
        } catch (const std::exception& failure) {
            engine::Log::warning(std::string("[RequestsManager] a stored request time does not read; left out: ") +
                                 failure.what());
        }
    }
}

JSONObject RequestsHistory::toJSON() const {
    std::vector<json::NodePtr> pairs;
    for (const auto& [token, sent] : lastRequests) {
        // Leaves the entry out of the JSON only; the map in memory keeps it.
        if (!holdsBack(sent)) continue;
        json::NodePtr pair = json::Node::makeArray();
        pair->asArray()->push_back(json::toNode(std::string_view(token)));
        pair->asArray()->push_back(json::toNode(sent.asBackendTime()));
        pairs.push_back(std::move(pair));
    }
    JSONObject obj;
    obj.set("pairs", JSONArray::toArraySimple(pairs));
    return obj;
}

}  // namespace bw
