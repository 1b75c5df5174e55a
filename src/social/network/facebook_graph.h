#pragma once

#include "core/json/json_conversion.h"
#include "core/json/json_object.h"
#include "platform/devices/social/social_network_stand_in.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bw::facebook_graph {

// The graph call of the logged-in user, answered through `onAnswer`.
void request(devices::SocialGraphMethod method, const std::string& path,
             const std::map<std::string, std::string>& fields,
             std::function<void(const devices::SocialGraphAnswer&)> onAnswer);
// The "data" array of a successful answer; none for an error text or an answer without one.
std::optional<JSONArray> dataOf(const devices::SocialGraphAnswer& answer);
// The text of the key; empty when it is missing or not a text (a malformed answer).
std::string textOf(const JSONObject& object, std::string_view key);
bool isLoggedIn();
// The network's SDK of this process.
devices::SocialNetworkStandIn& sdk();

}  // namespace bw::facebook_graph
