#pragma once

#include "session/social/social.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The network's in-app requests through its app-request dialog and graph. A request goes to at most the first
// 50 recipients; an object request's data is a FacebookRequestPayload.
class FacebookRequests : public SocialRequests {
public:
    static constexpr std::size_t kMaxRecipients = 50;
    // Whether an incoming object request may name this object (the item catalogue's serialize ids).
    using ObjectCheck = std::function<bool(std::string_view objectId)>;

    explicit FacebookRequests(ObjectCheck isKnownObject = catalogueItem);

    void sendTurnRequest(const std::string& message, const std::vector<std::string>& ids, const std::string& requestRef,
                         CallbackSuccess callback) override;
    void askForObject(const std::string& message, const std::vector<std::string>& ids, const std::string& objectId,
                      CallbackSuccess callback) override;
    void sendObject(const std::string& message, const std::vector<std::string>& ids, const std::string& objectId,
                    CallbackSuccess callback) override;
    void inviteFriends(const std::string& message, const std::vector<std::string>& ids,
                       CallbackSuccess callback) override;
    // The requests with a readable payload naming a known object, in order; any other is skipped.
    void getPendingRequestsWithPayload(GenericCallback<std::vector<ObjectRequest>> callback) override;
    // Without a log-in, an empty list and no graph call.
    void getPendingRequests(GenericCallback<std::vector<Request>> callback) override;
    // One deletion after the other; true when every one succeeded (an empty list at once).
    void deleteRequests(const std::vector<Request>& requests, CallbackSuccess callback) override;

    static bool catalogueItem(std::string_view objectId);

private:
    void objectRequest(const std::string& message, const std::vector<std::string>& ids, RequestMode mode,
                       const std::string& objectId, CallbackSuccess callback);

    ObjectCheck isKnownObject_;
};

}  // namespace bw
