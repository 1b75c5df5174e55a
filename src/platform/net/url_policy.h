#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw::net {

// "https://" anywhere; "http://" only to a loopback host (127.0.0.0/8, "localhost", "[::1]"). Any other
// address or scheme gives the reason it is refused.
std::optional<std::string> refusedUrlReason(std::string_view url);

bool isLoopbackHost(std::string_view host);

}  // namespace bw::net
