/*
 * Turns OpenSSL's per-thread error queue into one message, as text or as an exception.
 */
#include "platform/crypto/openssl_failure.h"

#include <openssl/err.h>

#include <array>
#include <stdexcept>

namespace bw::crypto {

std::string openSslFailure(std::string_view operation) {
    std::string message(operation);
    message += " failed";
    bool first = true;
    // Reading until 0 empties the queue, so a later failure does not report these errors again.
    while (const unsigned long code = ERR_get_error()) {
        std::array<char, 256> text{};
        ERR_error_string_n(code, text.data(), text.size());
        message += first ? ": " : "; ";
        message += text.data();
        first = false;
    }
    return message;
}

void throwOpenSslFailure(std::string_view operation) {
    throw std::runtime_error(openSslFailure(operation));
}

}  // namespace bw::crypto
