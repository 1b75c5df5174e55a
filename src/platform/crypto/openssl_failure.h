#pragma once

#include <string>
#include <string_view>

namespace bw::crypto {

// The operation's name with OpenSSL's queued error text, which it takes off the thread's error queue.
std::string openSslFailure(std::string_view operation);

// Throws std::runtime_error with openSslFailure(operation); for failures that only a broken library causes.
[[noreturn]] void throwOpenSslFailure(std::string_view operation);

}  // namespace bw::crypto
