#pragma once

#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "social/friends/api_friends_records.h"

#include <cstdint>
#include <map>
#include <string>

namespace bw {

// When each kind of request last went to each recipient: one request of a token ("type::recipientId") every
// twelve hours. Stored as {"pairs": [[token, server milliseconds], ...]}, without the entries that no longer
// hold anything back.
class RequestsHistory : public IJsonSupport {
public:
    static constexpr std::int64_t REQUESTS_INTREVAL = 43200000;

    static std::string tokenOf(const RequestData& request);

    // True when twelve hours have passed since the token's last request, when it has none and when that lies
    // in the future (the device clock went back).
    bool canSendRequest(const RequestData& request) const;
    void recordRequest(const RequestData& request, BackendTime when);

    std::map<std::string, BackendTime> lastRequests;

    // Pairs with fewer than two elements or a null token are skipped.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

private:
    static bool holdsBack(const BackendTime& sent);
};

}  // namespace bw
