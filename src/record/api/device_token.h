#pragma once

#include <string>
#include <string_view>

namespace bw {

// The device log-in token: standard Base64 of SHA-1 over the device id followed directly by the device salt.
std::string deviceToken(std::string_view deviceId, std::string_view deviceSalt);

}  // namespace bw
