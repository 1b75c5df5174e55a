/*
 * Names the request types the client handles; RequestsManager::refresh() closes incoming requests
 * whose type is not in kSupported.
 */
#pragma once

#include <array>
#include <string_view>

namespace bw::RequestType {

inline constexpr std::string_view FRIEND_REQUEST = "friend-request";
inline constexpr std::string_view SEND_ENERGY = "send-energy";
inline constexpr std::string_view ASK_ENERGY = "ask-energy";

inline constexpr std::array<std::string_view, 3> kSupported = {FRIEND_REQUEST, SEND_ENERGY, ASK_ENERGY};

}  // namespace bw::RequestType
