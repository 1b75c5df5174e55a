/*
 * Sends app requests through the SDK's dialog and reads or deletes the pending ones through the
 * graph. Object requests carry an enciphered payload, so sending and reading them both depend on
 * the application key from the settings. Reading is layered: getPendingRequests fetches the raw
 * entries, and getPendingRequestsWithPayload filters its result. Callbacks are tested before use,
 * so an empty one is allowed.
 */
#include "social/network/facebook_requests.h"

#include "game/content/catalogue/items_list.h"
#include "platform/engine/log.h"
#include "social/network/facebook_graph.h"
#include "social/network/facebook_request_payload.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace bw {

namespace {

using devices::SocialAppRequestContent;
using devices::SocialAppRequestResult;

// With 60 ids the first 50 are taken, and the others are dropped without a log entry. An empty
// list stays empty.
std::vector<std::string> firstRecipients(const std::vector<std::string>& ids) {
    const std::size_t count = std::min(ids.size(), FacebookRequests::kMaxRecipients);
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count)};
}

// True unless the player cancelled the dialog; a failing SDK counts as not sent.
void openDialog(const SocialAppRequestContent& content, CallbackSuccess callback) {
    try {
        // The callback is copied into the lambda, not moved, because the handler below reports
        // through it when the SDK throws.
        facebook_graph::sdk().appRequest(content, [callback](const SocialAppRequestResult& result) {
            if (callback) callback(!result.cancelled);
        });
    } catch (const std::exception& failure) {
        engine::Log::error(fmt::format("[FacebookRequests] app request: {}", failure.what()));
        if (callback) callback(false);
    }
}

SocialRequests::Request readRequest(const JSONObject& entry, const JSONObject& from) {
    SocialRequests::Request request;
    request.id = facebook_graph::textOf(entry, "id");
    request.payload = facebook_graph::textOf(entry, "data");
    request.friendInfo.id = facebook_graph::textOf(from, "id");
    request.friendInfo.name = facebook_graph::textOf(from, "name");
    // Derived from the name, so the name must be set first.
    request.friendInfo.firstName = request.friendInfo.firstNameFromName();
    // The photo address is built from the sender's id instead of being read from the answer; the
    // id must therefore be filled in by now.
    request.friendInfo.photo =
        fmt::format("{}/{}/picture?type=large&width=150&height=150", devices::kSocialGraphHost, request.friendInfo.id);
    return request;
}

// Deletes the entry at next, then calls itself for the following one from the answer, so one
// deletion is under way at a time. The shared pointer keeps the list alive between answers. If the
// second of three deletions fails, allDeleted goes true, true, false, false: the third is still
// tried and the callback gets false.
void deleteFrom(std::shared_ptr<const std::vector<SocialRequests::Request>> requests, std::size_t next, bool allDeleted,
                CallbackSuccess callback) {
    if (next == requests->size()) {
        if (callback) callback(allDeleted);
        return;
    }
    const auto deleted = [requests, next, allDeleted, callback](bool success) {
        deleteFrom(requests, next + 1, allDeleted && success, callback);
    };
    // Tested again for every entry, since the log-in can end between two answers. Without it the
    // entry counts as failed and no graph call is made.
    if (!facebook_graph::isLoggedIn()) {
        deleted(false);
        return;
    }
    facebook_graph::request(devices::SocialGraphMethod::Delete, "/" + (*requests)[next].id, {},
                            [deleted](const devices::SocialGraphAnswer& answer) { deleted(answer.error.empty()); });
}

}  // namespace

// An empty check is not replaced by the default: getPendingRequestsWithPayload then skips every
// request.
FacebookRequests::FacebookRequests(ObjectCheck isKnownObject) : isKnownObject_(std::move(isKnownObject)) {}

bool FacebookRequests::catalogueItem(std::string_view objectId) {
    return ItemsList::Instance().getItemBySerializationId(objectId) != nullptr;
}

void FacebookRequests::sendTurnRequest(const std::string& message, const std::vector<std::string>& ids,
                                       const std::string& /*requestRef*/, CallbackSuccess callback) {
    SocialAppRequestContent content;
    content.message = message;
    content.recipients = firstRecipients(ids);
    content.actionType = "turn";
    openDialog(content, std::move(callback));
}

void FacebookRequests::askForObject(const std::string& message, const std::vector<std::string>& ids,
                                    const std::string& objectId, CallbackSuccess callback) {
    objectRequest(message, ids, RequestMode::Ask, objectId, std::move(callback));
}

void FacebookRequests::sendObject(const std::string& message, const std::vector<std::string>& ids,
                                  const std::string& objectId, CallbackSuccess callback) {
    objectRequest(message, ids, RequestMode::Send, objectId, std::move(callback));
}

void FacebookRequests::objectRequest(const std::string& message, const std::vector<std::string>& ids, RequestMode mode,
                                     const std::string& objectId, CallbackSuccess callback) {
    // The key is fetched before anything is built, so missing settings end in false without a
    // dialog being opened.
    const std::optional<std::string> key = FacebookRequestPayload::applicationKey();
    if (!key) {
        if (callback) callback(false);
        return;
    }
    SocialAppRequestContent content;
    content.message = message;
    content.recipients = firstRecipients(ids);
    content.maxRecipients = static_cast<int>(kMaxRecipients);
    content.data = FacebookRequestPayload::write({mode, objectId}, *key);
    openDialog(content, std::move(callback));
}

// Writes no payload and so needs no application key: invitations work even when the settings for
// object requests are missing.
void FacebookRequests::inviteFriends(const std::string& message, const std::vector<std::string>& ids,
                                     CallbackSuccess callback) {
    SocialAppRequestContent content;
    content.message = message;
    content.recipients = firstRecipients(ids);
    content.maxRecipients = static_cast<int>(kMaxRecipients);
    openDialog(content, std::move(callback));
}

void FacebookRequests::getPendingRequests(GenericCallback<std::vector<Request>> callback) {
    if (!facebook_graph::isLoggedIn()) {
        // The caller gets the same empty list when logged out, when the graph fails and when
        // nothing is pending.
        if (callback) callback({});
        return;
    }
    // A single call asks for at most 50 entries; no further page is fetched.
    facebook_graph::request(devices::SocialGraphMethod::Get, "/me/apprequests", {{"limit", "50"}},
                            [callback = std::move(callback)](const devices::SocialGraphAnswer& answer) {
                                std::vector<Request> requests;
                                if (const std::optional<JSONArray> data = facebook_graph::dataOf(answer)) {
                                    for (int i = 0; i < data->Count(); ++i) {
                                        const auto entry = data->getObject(i);
                                        // A sender exists only if the entry does, so the one test
                                        // of from below covers both dereferences. Entries without
                                        // a sender are left out.
                                        const auto from = entry ? entry->getObject("from") : std::nullopt;
                                        if (from) requests.push_back(readRequest(*entry, *from));
                                    }
                                }
                                if (callback) callback(std::move(requests));
                            });
}

void FacebookRequests::getPendingRequestsWithPayload(GenericCallback<std::vector<ObjectRequest>> callback) {
    // The check is copied into the lambda instead of capturing this, so the answer may arrive
    // after this object is gone.
    getPendingRequests([isKnownObject = isKnownObject_, callback = std::move(callback)](std::vector<Request> all) {
        std::vector<ObjectRequest> readable;
        // Read once for the whole batch, and not at all for an empty one, which keeps missing
        // settings from being logged when there is nothing to decipher.
        const std::optional<std::string> key = all.empty() ? std::nullopt : FacebookRequestPayload::applicationKey();
        for (Request& request : all) {
            if (!key) break;  // Logged where the key was read: nothing can be read.
            const auto content = FacebookRequestPayload::read(request.payload, *key);
            if (!content) continue;
            // The id comes from another player's request, so it must pass the check before it is
            // handed on.
            if (!isKnownObject || !isKnownObject(content->objectId)) {
                engine::Log::warning(
                    fmt::format("[FacebookRequests] request {} names no known object; skipped", request.id));
                continue;
            }
            // The request can be moved from here because content holds its own strings, and the
            // warning above has already used the id.
            readable.push_back({std::move(request), content->objectId, content->mode});
        }
        if (callback) callback(std::move(readable));
    });
}

void FacebookRequests::deleteRequests(const std::vector<Request>& requests, CallbackSuccess callback) {
    // The list is copied, so the caller's may go away while deletions are running. Starting with
    // true makes an empty list report success.
    deleteFrom(std::make_shared<const std::vector<Request>>(requests), 0, true, std::move(callback));
}

}  // namespace bw
